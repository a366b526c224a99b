// `QVGRUN`, which runs the product's own screensets. docs/screens.md says how to add one.
#pragma once

#include <list>

#include "desktop/player/test_player.h"
#include "desktop/screens/runtime/screenset.h"
#include "interfaces/painter/control_block.h"

namespace qv::desktop {

struct ScreensetDefinition {
    std::string_view name;  ///< In any case.
    std::uint32_t data_block_version;
    std::size_t data_block_size;
    std::function<std::unique_ptr<Screenset>(ScreensetRun&)> start;
};

class ScreensetRuntime {
public:
    explicit ScreensetRuntime(Gui& gui) : gui_(gui) {}
    ScreensetRuntime(const ScreensetRuntime&) = delete;
    ScreensetRuntime& operator=(const ScreensetRuntime&) = delete;
    ~ScreensetRuntime() { end_all(); }

    void define(ScreensetDefinition definition) { definitions_.push_back(std::move(definition)); }
    void add_entries(ProgramTable& programs);
    /// Ends a test run that plays, as when its first window closes.
    void stop_test() {
        if (test_) test_->stop();
    }

private:
    struct Running {
        std::string name;
        ScreensetRun run;
        std::unique_ptr<Screenset> screens;
    };

    CallOutcome call(PntControlBlock& control, Bytes data, PntEventBlock& event);
    CallOutcome run_test(PntControlBlock& control, bool followed);
    QPoint painted_origin(std::uint32_t instance) const;
    RunError start_interface();
    CallOutcome start(PntControlBlock& control, Bytes data);
    RunError resume(Running& running, const std::string& procedure, bool may_wait, PntEventBlock& event);
    void wait(Running& running, PntEventBlock& event);
    std::optional<QueuedEvent> next_event(const Running& running,
                                          std::optional<std::chrono::steady_clock::time_point> deadline);
    Running* owner_of(const QueuedEvent& queued);
    Running* find(std::string_view name);
    void end(std::string_view name);
    void end_all();
    /// Lets the last test run go; its trace stays on the screen.
    void end_test();

    Gui& gui_;
    std::vector<ScreensetDefinition> definitions_;
    std::list<Running> running_;
    std::uint32_t instance_ = 0;
    std::uint32_t last_run_ = 0;
    /// What came for one screenset while another's program was waiting, with the run that it is for.
    std::optional<std::pair<std::uint32_t, QueuedEvent>> handed_over_;
    /// The trace of the last run that was followed, which the person may still be reading.
    std::unique_ptr<DialogTrace> ended_trace_;
    /// The last test run, until it is ended or cancelled.
    std::unique_ptr<TestPlayer> test_;
};

}  // namespace qv::desktop
