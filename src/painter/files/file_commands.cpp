#include "painter/files/file_commands.h"

#include "interfaces/painter/data/main_window.h"

namespace qv::painter {

FileCommands::FileCommands(SiblingPrograms& siblings, Screens& screens, Messages& messages, const Labels& labels,
                           const Options& options, const FileState& file, const RecentFiles& recent,
                           const FileDisplay& display, Saver& saver, Opener& opener, const Perform& perform)
    : siblings_(siblings),
      screens_(screens),
      messages_(messages),
      labels_(labels),
      options_(options),
      file_(file),
      recent_(recent),
      display_(display),
      saver_(saver),
      opener_(opener),
      perform_(perform) {
    screens_.on_abort([this] { return !file_.changed() || saver_.save_as() != SaveOutcome::failed; });
}

void FileCommands::new_screenset() {
    if (may_drop_screenset(Saving::with_chooser)) opener_.start_new();
}

void FileCommands::open() {
    if (!may_drop_screenset(Saving::with_chooser)) return;
    const std::string extension(screenset_extension);
    const FileNameParts pattern{FileNameParts::split(file_.name).directory, "*", extension};
    const auto chosen = siblings_.choose_file(
        {ChooserMode::read, labels_[Label::open_title], pattern.join(), {extension}, screens_[pnt::main_window]});
    if (chosen) opener_.open(*chosen);
}

void FileCommands::open_recent(std::size_t position) {
    if (position > recent_.names().size()) return;
    // A copy, because saving may reorder the list.
    const std::string name = recent_.names()[position - 1];
    const bool is_open = recent_.same(name, file_.name);
    if (is_open && !file_.changed()) return;
    if (may_drop_screenset(Saving::with_chooser)) opener_.open(name);
}

void FileCommands::save_as_run_time() {
    if (messages_.ask(Message::run_time_save_question, MessageButtons::ok_cancel) != MessageAnswer::ok) return;
    saver_.save_as(SaveForm::run_time);
}

void FileCommands::exit() {
    if (!may_drop_screenset(Saving::under_its_name)) return;
    if (options_.prompt_when_data_block_changed && file_.stamps.copybook_is_stale()) {
        const MessageAnswer answer = messages_.ask(Message::generate_copybook_question, MessageButtons::yes_no_cancel);
        if (answer == MessageAnswer::cancel) return;
        if (answer == MessageAnswer::yes) perform_(Command::generate_data_copybook);
    }
    exit_confirmed_ = true;
}

bool FileCommands::may_drop_screenset(Saving saving) {
    if (!file_.changed()) return true;
    const MessageAnswer answer =
        messages_.ask(Message::save_question, MessageButtons::yes_no_cancel, {display_.screenset_name()});
    if (answer != MessageAnswer::yes) return answer == MessageAnswer::no;
    return (saving == Saving::under_its_name ? saver_.save() : saver_.save_as()) == SaveOutcome::saved;
}

}  // namespace qv::painter
