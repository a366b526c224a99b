/*
 * Leads each save from the choice of a name to the notices that follow it. Both save and save_as
 * end in save_to, which changes the current name, writes, and puts the old name back on failure.
 * Backups skip that and share only the write step, so the name stays as it is.
 */
#include "painter/files/saver.h"

#include "interfaces/painter/data/main_window.h"

namespace qv::painter {
namespace {

std::string with_extension(std::string_view name, std::string_view extension) {
    FileNameParts parts = FileNameParts::split(name);
    parts.extension = extension;
    return parts.join();
}

}  // namespace

SaveOutcome Saver::save() {
    if (file_.untitled()) return save_as();
    const std::string path(file_.name);
    return may_replace_namesake(path) ? save_to(path, SaveForm::design) : save_as();
}

bool Saver::may_replace_namesake(const std::string& path) {
    // The question is needed only for the name that a run-time save gave, and only while a file
    // other than the one last loaded or saved is there.
    if (path != name_from_run_time_save_ || !screenset_.is_other_file(path)) return true;
    constexpr unsigned no = 1;
    return messaging_.messages.ask(Message::namesake_replace_question, MessageButtons::yes_no, {path}, no) ==
           MessageAnswer::yes;
}

SaveOutcome Saver::save_as(SaveForm form) {
    const bool design = form == SaveForm::design;
    const std::string extension(design ? screenset_extension : run_time_extension);
    // A design save proposes the present name; a run-time save proposes the same name with the
    // other extension. Untitled work gets a pattern with "*" as its base.
    const std::string proposal =
        design && !file_.untitled() ? file_.name : with_extension(file_.untitled() ? "*" : file_.name, extension);
    const auto chosen = chooser_.choose(ChooserMode::write, Label::save_as_title, proposal, extension);
    if (!chosen) return SaveOutcome::cancelled;

    // A run-time save may not go over the design file itself, hence the stricter check.
    const auto path =
        design ? screenset_.path_for_writing(*chosen, extension) : screenset_.path_beside_screenset(*chosen, extension);
    const SaveOutcome outcome = path ? save_to(*path, form) : SaveOutcome::failed;
    if (outcome == SaveOutcome::saved && design) display_.remember_file();
    return outcome;
}

bool Saver::save_copy(const std::string& path) {
    return write([&] { return screenset_.save_copy(path); });
}

SaveOutcome Saver::save_to(const std::string& path, SaveForm form) {
    if (screenset_.replaced_elsewhere(path)) {
        constexpr unsigned no = 1;
        if (messaging_.messages.ask(Message::file_replaced_question, MessageButtons::yes_no, {path}, no) !=
            MessageAnswer::yes) {
            // Refusing to replace the file leads to the chooser with the same form, so the person
            // can still save elsewhere.
            return save_as(form);
        }
        screenset_.replace_anyway(path);
    }
    // After a run-time save, work goes on under the name of the design that belongs to it.
    const std::string old_name = std::exchange(
        file_.name, form == SaveForm::design ? path : screenset_.named_as_there(path, screenset_extension));
    const bool saved = write([&] {
        messaging_.notices.send(Notice::saving);
        return screenset_.save(path, form);
    });
    if (!saved) {
        // Without this, a failed save would leave the design under a name that it was never stored
        // under.
        file_.name = old_name;
        messaging_.notices.send(Notice::not_saved);
        return SaveOutcome::failed;
    }

    // Remembered only when the name changed: a run-time save from design A under the name B leaves
    // work going on as B, and the next save then asks if another file B exists.
    if (form == SaveForm::run_time && file_.name != old_name) name_from_run_time_save_ = file_.name;
    display_.show_saved();
    windows_.announce();
    return SaveOutcome::saved;
}

bool Saver::write(const std::function<bool()>& write_file) {
    const WaitPointer busy(clients_.pointer);
    // Edits still pending have to reach the screenset before it is written.
    messaging_.notices.send(Notice::flush_edits);
    const bool written = windows_.while_renumbering(write_file);
    if (written) messaging_.notices.send(Notice::saved);
    return written;
}

}  // namespace qv::painter
