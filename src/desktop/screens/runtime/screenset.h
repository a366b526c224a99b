// A set of screens that `QVGRUN` runs for a program, and what the run-time provides it with.
#pragma once

#include <optional>

#include <QPoint>

#include "desktop/gui/gui.h"
#include "desktop/screens/runtime/procedures.h"
#include "interfaces/painter/event_block.h"

namespace qv::desktop {

/// Whether the program gets control back, or the run-time goes on waiting.
enum class Reply { to_program, none };

/// What a person asked for on a screen. It runs when its turn comes in the queue, and only then writes the data block.
using Request = std::function<Reply(PntEventBlock& event)>;

/// One run of a screenset, from its start to its end.
class ScreensetRun {
public:
    struct QueuedRequest {
        std::uint32_t run;
        Request request;
    };

    ScreensetRun(Gui& shared_gui, std::uint32_t id, ConstBytes data)
        : gui(shared_gui), id_(id), data_(data.begin(), data.end()) {}

    std::uint32_t id() const { return id_; }

    /// The screens' own copy, so that they never hold an address of the caller's. It is read from the caller's block
    /// when a call begins and written to it when the call returns.
    Bytes data() { return data_; }
    template <Record Block>
    Block& data_as() {
        return *view_as<Block>(data());
    }

    /// All that a slot may do. A request that outlives the run is dropped.
    void post(Request request) { gui.events.post_request(QueuedRequest{id_, std::move(request)}); }

    Gui& gui;
    Procedures procedures;

private:
    std::uint32_t id_;
    ByteBuffer data_;
};

/// Its constructor shows its windows and adds its procedures; its destructor closes them.
class Screenset {
public:
    virtual ~Screenset() = default;

    /// The program has had its say: the screens catch up with the data block.
    virtual void about_to_wait() {}
    /// An event of the GUI interface, or a request that is in another type than `Request`.
    virtual Reply take(const QueuedEvent& /*queued*/, PntEventBlock& /*event*/) { return Reply::none; }
    /// The call is about to return because a person turned to the screenset that the event block names.
    virtual void hand_over() {}
    /// The program has made this screenset the current one again, as it goes on after another program's turn: its
    /// main window takes the keys.
    virtual void come_forward() {}
    /// Of screens that show windows under design: where those stand on the screen, the position of their (0, 0).
    virtual std::optional<QPoint> painted_origin() const { return std::nullopt; }
};

}  // namespace qv::desktop
