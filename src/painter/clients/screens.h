// The painter's own screens, as it reaches them through the screenset run-time. Until they are started, as in a batch
// run, procedures do nothing.
#pragma once

#include "interfaces/painter/control_block.h"
#include "interfaces/painter/data/requests.h"
#include "interfaces/painter/event_block.h"
#include "interfaces/painter/procedures.h"
#include "painter/messages/messages.h"

namespace qv::painter {

class Screens {
public:
    Screens(Runtime& runtime, PntDataBlock& data, Messages& messages)
        : runtime_(runtime), data_(data), messages_(messages) {}

    template <typename F>
    auto& operator[](F field) {
        return data_[field];
    }
    /// Of the last call only: running a procedure clears it.
    PntEventBlock& event() { return event_; }

    /// Has the run-time initialise the GUI interface. Both stop the painter when they fail.
    void start_interface();
    void start();
    void quit();
    bool started() const { return started_; }
    std::uint32_t instance() const { return control_.instance; }

    void run(Procedure procedure, ControlCode code = ControlCode::none);
    /// One call, which is neither repeated nor reports an error.
    void run_once(Procedure procedure);
    /// The procedure runs at the beginning of the next wait.
    void run_next(Procedure procedure) { control_.procedure_name = procedure.name; }
    /// After another program has run a screenset of its own.
    void make_current();

    /// Returns with a command, with an event, or because a dialog has something to ask; with a limit, also with
    /// nothing when that much time has passed without anything.
    Command wait(std::optional<std::chrono::milliseconds> limit = std::nullopt);

    /// Asked when the person wants to leave after an error of the run-time. False keeps the painter running.
    void on_abort(std::function<bool()> may_stop) { may_stop_ = std::move(may_stop); }

private:
    void call();
    void request(ControlCode code, std::initializer_list<Bytes> blocks);
    void offer_to_leave(const std::string& detail);
    bool is_focus_change() const;

    Runtime& runtime_;
    PntDataBlock& data_;
    Messages& messages_;
    PntControlBlock control_{.data_block_version = painter_data_block_version};
    PntEventBlock event_;
    std::function<bool()> may_stop_;
    bool started_ = false;
    bool leaving_ = false;
    bool stop_raised_ = false;
};

}  // namespace qv::painter
