#include "painter/files/file_commands.h"

#include "interfaces/painter/data/main_window.h"

namespace qv::painter {

FileCommands::FileCommands(SiblingPrograms& siblings, Screens& screens, Messaging& messaging, Document& document,
                           const RecentFiles& recent, Files& files)
    : siblings_(siblings),
      screens_(screens),
      messaging_(messaging),
      document_(document),
      recent_(recent),
      files_(files) {
    screens_.on_abort([this] { return !document_.file.changed() || files_.saver.save_as() != SaveOutcome::failed; });
}

void FileCommands::new_screenset() {
    if (may_drop_screenset(Saving::with_chooser)) files_.opener.start_new();
}

void FileCommands::open() {
    if (!may_drop_screenset(Saving::with_chooser)) return;
    const std::string extension(screenset_extension);
    const FileNameParts pattern{FileNameParts::split(document_.file.name).directory, "*", extension};
    const auto chosen = siblings_.choose_file({ChooserMode::read,
                                               messaging_.labels[Label::open_title],
                                               pattern.join(),
                                               {extension},
                                               screens_[pnt::main_window]});
    if (chosen) files_.opener.open(*chosen);
}

void FileCommands::open_recent(std::size_t position) {
    if (position > recent_.names().size()) return;
    // A copy, because saving may reorder the list.
    const std::string name = recent_.names()[position - 1];
    const bool is_open = recent_.same(name, document_.file.name);
    if (is_open && !document_.file.changed()) return;
    if (may_drop_screenset(Saving::with_chooser)) files_.opener.open(name);
}

void FileCommands::save_as_run_time() {
    if (messaging_.messages.ask(Message::run_time_save_question, MessageButtons::ok_cancel) != MessageAnswer::ok)
        return;
    files_.saver.save_as(SaveForm::run_time);
}

void FileCommands::exit() {
    if (!may_drop_screenset(Saving::under_its_name)) return;
    if (document_.options.prompt_when_data_block_changed && document_.file.stamps.copybook_is_stale()) {
        const MessageAnswer answer =
            messaging_.messages.ask(Message::generate_copybook_question, MessageButtons::yes_no_cancel);
        if (answer == MessageAnswer::cancel) return;
        if (answer == MessageAnswer::yes) messaging_.perform(Command::generate_data_copybook);
    }
    exit_confirmed_ = true;
}

bool FileCommands::run_ends() {
    if (!exit_confirmed_ && siblings_.one_was_missing()) {
        siblings_.forget_missing();
        unsaved_work_kept_ = !keep_or_drop_before_ending();
        ended_for_missing_program_ = exit_confirmed_ = true;
    }
    return exit_confirmed_;
}

/// There is no going on without the missing program: a save that does not happen is asked for again, and Cancel,
/// or no answer at all, ends the run with the changes kept in a backup. Only No drops them. False when they are kept.
bool FileCommands::keep_or_drop_before_ending() {
    messaging_.notices.send(Notice::leaving);
    while (document_.file.changed()) {
        const MessageAnswer answer = messaging_.messages.ask(Message::save_question, MessageButtons::yes_no_cancel,
                                                             {files_.display.screenset_name()});
        if (answer == MessageAnswer::no) return true;
        if (answer != MessageAnswer::yes) return false;
        if (files_.saver.save() == SaveOutcome::saved) return true;
    }
    return true;
}

bool FileCommands::may_drop_screenset(Saving saving) {
    messaging_.notices.send(Notice::leaving);
    if (!document_.file.changed()) return true;
    const MessageAnswer answer = messaging_.messages.ask(Message::save_question, MessageButtons::yes_no_cancel,
                                                         {files_.display.screenset_name()});
    if (answer != MessageAnswer::yes) return answer == MessageAnswer::no;
    return (saving == Saving::under_its_name ? files_.saver.save() : files_.saver.save_as()) == SaveOutcome::saved;
}

}  // namespace qv::painter
