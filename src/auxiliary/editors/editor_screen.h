// What the three definition editors have in common: a screen that stays open beside the painter's, run until the
// person turns to another program or closes it, and the tool block through which the painter hears which.
#pragma once

#include "auxiliary/dialog_screen.h"
#include "interfaces/editor_data.h"
#include "interfaces/painter/tool_block.h"
#include "runtime/runtime.h"

namespace qv::editors {

/// How a run of an editor's screen ended.
enum class Ending {
    closed,
    handed_over,
    paused,  ///< The painter is to catch up with a change, and call again.
    failed,
};

class EditorScreen {
public:
    EditorScreen(Runtime& runtime, std::string_view screenset, std::uint32_t version, Bytes data,
                 BigEndian<EditorEvent>& event)
        : runtime_(runtime), event_(event), screen_(runtime.programs, screenset, version, data) {}

    bool is_open() const { return open_; }
    /// False after an error of the run-time, which is written to the console.
    bool open();
    void close();
    /// Shows what the data block holds now, and returns at once.
    void show(std::string_view procedure);

    /// Runs the screen, starting with the procedure, and passes each event to `handle` until one of them, or the
    /// person, ends the run. `handle` gives the procedure with which the screen goes on, or nothing to end the run:
    /// after a close the screen is closed, after anything else it stays open. The tool block tells the painter where
    /// the person turned.
    Ending run(PntToolBlock& tool, std::string_view procedure,
               const std::function<std::optional<std::string_view>(EditorEvent)>& handle);

    void show_help(std::uint16_t topic) { screen_.show_help(topic); }

private:
    static Ending hand_over(PntToolBlock& tool, std::string_view editor);
    void report_run_time_error();

    Runtime& runtime_;
    BigEndian<EditorEvent>& event_;
    auxiliary::DialogScreen screen_;
    bool open_ = false;
};

}  // namespace qv::editors
