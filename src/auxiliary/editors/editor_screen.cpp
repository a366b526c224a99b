/*
 * Keeps one dialog screen open across several runs and turns what the screen reports into an
 * ending for the caller. A run is a loop: the screen performs a procedure and leaves an event,
 * which either hands the turn to another program or goes to the caller's handler, whose answer is
 * the next procedure or the end. `open_` ties the methods together, so opening or closing twice
 * has no further effect.
 */
#include "auxiliary/editors/editor_screen.h"

#include "auxiliary/editors/editor_messages.h"

namespace qv::editors {

bool EditorScreen::open() {
    if (open_) return true;
    open_ = screen_.start();
    if (!open_) report_run_time_error();
    return open_;
}

void EditorScreen::close() {
    if (std::exchange(open_, false)) screen_.quit();
}

void EditorScreen::show(std::string_view procedure) {
    // Does nothing while the screen is closed. Unlike in `run`, a failure is reported but leaves
    // the screen open.
    if (open_ && !screen_.perform(procedure)) report_run_time_error();
}

Ending EditorScreen::run(PntToolBlock& tool, std::string_view procedure,
                         const std::function<std::optional<std::string_view>(EditorEvent)>& handle) {
    std::string_view next = procedure;
    for (;;) {
        // Cleared before each round, or an event left from the round before could be taken for a
        // new one.
        event_ = EditorEvent::none;
        if (!screen_.run(next)) {
            report_run_time_error();
            close();
            return Ending::failed;
        }
        // Told to end, the screen waits no more and gives the turn to the painter, which hears of it there.
        if (runtime_.stop.requested()) return hand_over(tool, editor_name::painter);
        const EditorEvent event = event_;
        switch (event) {
        case EditorEvent::for_painter: return hand_over(tool, editor_name::painter);
        case EditorEvent::for_other_program: return hand_over(tool, screen_.event().name.view());
        case EditorEvent::to_dialog_editor: return hand_over(tool, editor_name::dialog);
        case EditorEvent::to_data_definition: return hand_over(tool, editor_name::data_definition);
        default: break;
        }
        const auto after = handle(event);
        if (after) {
            next = *after;
            continue;
        }
        // A handler may also end the run on another event, as the menu editor does once it has
        // stored; that counts as a pause, and the screen is left as the handler left it.
        if (event != EditorEvent::close) return Ending::paused;
        close();
        return Ending::closed;
    }
}

Ending EditorScreen::hand_over(PntToolBlock& tool, std::string_view editor) {
    tool.editor_name = editor;
    tool.handing_over = 1;
    return Ending::handed_over;
}

void EditorScreen::report_run_time_error() {
    const PntControlBlock& control = screen_.control();
    runtime_.console.write_line(
        run_time_error_line(text_of(runtime_.messages, EditorMessage::screen_not_started), control));
}

}  // namespace qv::editors
