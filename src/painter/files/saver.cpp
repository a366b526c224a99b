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
    return file_.untitled() ? save_as() : save_to(std::string(file_.name), SaveForm::design);
}

SaveOutcome Saver::save_as(SaveForm form) {
    const bool design = form == SaveForm::design;
    const std::string extension(design ? screenset_extension : run_time_extension);
    const std::string proposal =
        design && !file_.untitled() ? file_.name : with_extension(file_.untitled() ? "*" : file_.name, extension);
    const auto chosen = chooser_.choose(ChooserMode::write, Label::save_as_title, proposal, extension);
    if (!chosen) return SaveOutcome::cancelled;

    const auto path = screenset_.path_for_writing(*chosen, extension);
    if (path && !design && screenset_.is_same_file(*path, file_.name)) {
        messaging_.messages.warn(Message::run_time_over_design, {*path});
        return SaveOutcome::failed;
    }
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
            return save_as(form);
        }
        screenset_.replace_anyway(path);
    }
    // After a run-time save, work goes on under the name of the design that belongs to it.
    const std::string old_name =
        std::exchange(file_.name, form == SaveForm::design ? path : with_extension(path, screenset_extension));
    const bool saved = write([&] {
        messaging_.notices.send(Notice::saving);
        return screenset_.save(path, form);
    });
    if (!saved) {
        file_.name = old_name;
        messaging_.notices.send(Notice::not_saved);
        return SaveOutcome::failed;
    }

    display_.show_saved();
    windows_.announce();
    return SaveOutcome::saved;
}

bool Saver::write(const std::function<bool()>& write_file) {
    const WaitPointer busy(clients_.pointer);
    messaging_.notices.send(Notice::flush_edits);
    const bool written = windows_.while_renumbering(write_file);
    if (written) messaging_.notices.send(Notice::saved);
    return written;
}

}  // namespace qv::painter
