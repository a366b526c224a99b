/*
 * Exit only confirms the end in a flag, and run_ends reports that flag or sets it itself when a
 * sibling program was missing.
 */
#include "painter/files/file_commands.h"

namespace qv::painter {

void FileCommands::save_as_run_time() {
    if (messages_.ask(Message::run_time_save_question, MessageButtons::ok_cancel) != MessageAnswer::ok) return;
    saver_.save_as(SaveForm::run_time);
}

void FileCommands::exit() {
    if (!unsaved_.may_drop(UnsavedWork::Saving::under_its_name)) return;
    if (options_.prompt_when_data_block_changed && file_.stamps.copybook_is_stale()) {
        // Cancel keeps the run going; yes and no both go on to confirm the exit.
        const MessageAnswer answer = messages_.ask(Message::generate_copybook_question, MessageButtons::yes_no_cancel);
        if (answer == MessageAnswer::cancel) return;
        if (answer == MessageAnswer::yes) perform_(Command::generate_data_copybook);
    }
    exit_confirmed_ = true;
}

bool FileCommands::run_ends() {
    // Once the flag is set this branch is not entered again, so a missing program leads here at
    // most once.
    if (!exit_confirmed_ && siblings_.one_was_missing()) {
        siblings_.forget_missing();
        unsaved_work_kept_ = !unsaved_.keep_or_drop_before_ending();
        ended_for_missing_program_ = exit_confirmed_ = true;
    }
    return exit_confirmed_;
}

}  // namespace qv::painter
