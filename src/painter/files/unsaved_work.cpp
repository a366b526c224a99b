#include "painter/files/unsaved_work.h"

namespace qv::painter {

UnsavedWork::UnsavedWork(Screens& screens, Messaging& messaging, const FileState& file, FileDisplay& display,
                         Saver& saver)
    : messaging_(messaging), file_(file), display_(display), saver_(saver) {
    screens.on_abort([this] { return !file_.changed() || saver_.save_as() != SaveOutcome::failed; });
}

/// A save that does not happen is asked for again, and Cancel, or no answer at all, ends the run with the changes
/// kept in a backup. Only No drops them.
bool UnsavedWork::keep_or_drop_before_ending() {
    messaging_.notices.send(Notice::leaving);
    while (file_.changed()) {
        const MessageAnswer answer =
            messaging_.messages.ask(Message::save_question, MessageButtons::yes_no_cancel, {display_.screenset_name()});
        if (answer == MessageAnswer::no) return true;
        if (answer != MessageAnswer::yes) return false;
        if (saver_.save() == SaveOutcome::saved) return true;
    }
    return true;
}

bool UnsavedWork::may_drop(Saving saving) {
    if (!messaging_.notices.ask(Notice::leaving)) return false;
    if (!file_.changed()) return true;
    const MessageAnswer answer =
        messaging_.messages.ask(Message::save_question, MessageButtons::yes_no_cancel, {display_.screenset_name()});
    if (answer != MessageAnswer::yes) return answer == MessageAnswer::no;
    return (saving == Saving::under_its_name ? saver_.save() : saver_.save_as()) == SaveOutcome::saved;
}

}  // namespace qv::painter
