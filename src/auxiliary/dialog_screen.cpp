/*
 * Drives a screen through the program `qvrun`, which gets the same control, data and event blocks
 * at each step. `start` makes the control block afresh, and the later steps build on what it
 * holds.
 */
#include "auxiliary/dialog_screen.h"

#include "interfaces/painter/sibling_blocks.h"

namespace qv::auxiliary {

bool DialogScreen::start() {
    control_ = {.data_block_version = version_};
    control_.name_screenset(screenset_);
    return call(ControlCode::start_dialog, {});
}

bool DialogScreen::run(std::string_view procedure) {
    return call(ControlCode::make_current, procedure);
}

bool DialogScreen::perform(std::string_view procedure) {
    control_.return_after_procedure = 1;
    const bool done = call(ControlCode::make_current, procedure);
    // The control block outlives this call, so the flag is taken back; a later `run` has to wait
    // for an event.
    control_.return_after_procedure = 0;
    return done;
}

void DialogScreen::quit() {
    call(ControlCode::quit, {});
}

void DialogScreen::show_help(std::uint16_t topic) {
    HelpRequestBlock request{.action = HelpAction::topic, .topic = topic};
    programs_.call("qvhelp", {bytes_of(request)});
}

bool DialogScreen::call(ControlCode code, std::string_view procedure) {
    control_.control_code = code;
    control_.procedure_name = procedure;
    if (programs_.call("qvrun", {bytes_of(control_), data_, bytes_of(event_)}) != CallOutcome::called) {
        // If the program was not reached, the block still holds an older result, so the failure is
        // entered here.
        control_.error_code = RunError::no_display;
    }
    return control_.error_code == RunError::none;
}

}  // namespace qv::auxiliary
