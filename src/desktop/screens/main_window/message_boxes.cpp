/*
 * Answers three of the painter's procedures by showing its current error text in a warning box.
 * Two of them only inform, while the third asks a question and writes the answer back to the
 * painter's data.
 */
#include "desktop/screens/main_window/message_boxes.h"

#include "desktop/gui/services/message_box.h"
#include "desktop/screens/painter/screen_text.h"
#include "interfaces/painter/data/requests.h"

namespace qv::desktop {

MessageBoxes::MessageBoxes(PainterScreens& screens) : screens_(screens) {
    for (const Procedure warning : {procedure::warn_err, procedure::display_error}) {
        // The text is read when the procedure is called, not when it is added. OK is the one
        // possible answer, so it is not kept.
        screens.procedures.add(
            warning, [this] { show(from_message(screens_.data[pnt::error_text].view()), MessageButtons::ok); });
    }
    screens.procedures.add(procedure::gen_error, [this] { ask_whether_to_go_on(); });
}

MessageAnswer MessageBoxes::show(const QString& text, MessageButtons buttons) {
    return run_message_box(screens_.gui, screens_.window.handle(), {buttons, MessageIcon::warning},
                           to_latin1(screen_text(screens_.gui, ScreenText::product)), text.toStdString());
}

/// The painter reads the box's own answer as the result: "no" is `DialogResult::stay`.
void MessageBoxes::ask_whether_to_go_on() {
    static_assert(number_of(MessageAnswer::no) == number_of(DialogResult::stay));
    const QString question = screen_text(screens_.gui, ScreenText::go_on, {screens_.data[pnt::error_text].view()});
    // The answer is carried over by its number, which is why the assertion above has to hold.
    screens_.data[pnt::dialog_result] = DialogResult{number_of(show(question, MessageButtons::yes_no))};
}

}  // namespace qv::desktop
