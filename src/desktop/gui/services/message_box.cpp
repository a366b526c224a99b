/*
 * Asks the person a question in a modal box and turns the button picked into an answer.
 * run_message_box chooses the parent, converts the texts and handles the case where the program is
 * stopping; ask_in_message_box builds the box and returns an index. Both sides get their buttons
 * from choices_of, which ties that index to its answer.
 */
#include "desktop/gui/services/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/core/gui_object.h"
#include "platform/platform_messages.h"

namespace qv::desktop {
namespace {

struct Choice {
    QMessageBox::StandardButton button;
    MessageAnswer answer;
};

// The order is the contract: an index from ask_in_message_box is looked up in a second list made
// here from the same set. Lists are never empty, which the default button relies on. A set without
// a case of its own, such as `enter`, gets a single OK button.
std::vector<Choice> choices_of(MessageButtons buttons) {
    constexpr Choice ok{QMessageBox::Ok, MessageAnswer::ok};
    constexpr Choice cancel{QMessageBox::Cancel, MessageAnswer::cancel};
    constexpr Choice retry{QMessageBox::Retry, MessageAnswer::retry};
    constexpr Choice yes{QMessageBox::Yes, MessageAnswer::yes};
    constexpr Choice no{QMessageBox::No, MessageAnswer::no};
    switch (buttons) {
    case MessageButtons::ok_cancel:
    case MessageButtons::enter_cancel: return {ok, cancel};
    case MessageButtons::retry_cancel: return {retry, cancel};
    case MessageButtons::abort_retry_ignore:
        return {{QMessageBox::Abort, MessageAnswer::abort}, retry, {QMessageBox::Ignore, MessageAnswer::ignore}};
    case MessageButtons::yes_no: return {yes, no};
    case MessageButtons::yes_no_cancel: return {yes, no, cancel};
    // The button reads Close, but the caller is told cancel.
    case MessageButtons::close: return {{QMessageBox::Close, MessageAnswer::cancel}};
    default: return {ok};
    }
}

QMessageBox::Icon icon_of(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::question: return QMessageBox::Question;
    case MessageIcon::warning: return QMessageBox::Warning;
    case MessageIcon::information: return QMessageBox::Information;
    case MessageIcon::error: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
    }
}

/// A message that comes while the person works in a window that stands beside the owner, as the list of windows does,
/// belongs to that window, so that the keys go back there once it is answered.
QWidget* message_parent(Gui& gui, GuiHandle owner) {
    QWidget* const parent = dialog_parent(gui, owner);
    QWidget* active = QApplication::activeWindow();
    // Between two messages there may be no active window for a moment; the one remembered from the
    // last message then stands in, provided it is still visible.
    if (!active && gui.messages_over && gui.messages_over->isVisible()) active = gui.messages_over;
    // The window must be a child of something in the owner's window, and no modal dialog may be
    // open, since that dialog has to be the parent itself.
    const bool beside = active && parent && active != parent && !QApplication::activeModalWidget() &&
                        active->parentWidget() && active->parentWidget()->window() == parent;
    // Forgotten as soon as a message belongs to the owner again, so a later one does not go to a
    // window left long ago.
    gui.messages_over = beside ? active : nullptr;
    return beside ? active : parent;
}

}  // namespace

QWidget* dialog_parent(Gui& gui, GuiHandle owner) {
    // An open modal dialog comes before the owner: a box placed under another window could end up
    // behind the dialog that blocks it.
    if (QWidget* const modal = QApplication::activeModalWidget()) return modal;
    const GuiObject* const object = gui.objects.find(owner);
    return object && object->widget().isVisible() ? object->widget().window() : QApplication::activeWindow();
}

MessageAnswer run_message_box(Gui& gui, GuiHandle owner, MessageStyle style, std::string_view title,
                              std::string_view text) {
    gui.hover_cursor.clear();
    // Nobody is left to answer: the text goes where messages go without a display.
    if (gui.events.stopping()) {
        gui.runtime.console.write_line(std::string(trim_right(text)));
        return cautious_answer(style.buttons);
    }
    const std::string enter = platform::message_text(gui.runtime.messages, platform::Message::enter_button);
    const auto picked = ask_in_message_box(message_parent(gui, owner), style, from_latin1(title),
                                           from_message(trim_right(text)), from_latin1(enter));
    // Closing without a pick gives the same cautious answer as a program that is stopping.
    return picked ? choices_of(style.buttons)[*picked].answer : cautious_answer(style.buttons);
}

std::optional<std::size_t> ask_in_message_box(QWidget* parent, MessageStyle style, const QString& title,
                                              const QString& text, const QString& enter_label) {
    QMessageBox box(icon_of(style.icon), title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);

    const std::vector<Choice> choices = choices_of(style.buttons);
    for (const Choice& choice : choices) box.addButton(choice.button);
    // A default beyond the set falls back to the first button: with yes and no, a default_button
    // of 2 is not below 2, so yes is chosen.
    box.setDefaultButton(choices[style.default_button < choices.size() ? style.default_button : 0].button);
    if (style.buttons == MessageButtons::enter || style.buttons == MessageButtons::enter_cancel) {
        // Both sets contain OK, so the button is there to be renamed. It still counts as OK when
        // pressed.
        box.button(QMessageBox::Ok)->setText(enter_label);
    }

    const int pressed = box.exec();
    // exec returns the value of the standard button, which is matched against the list; a value
    // that is not in it means no pick.
    const auto chosen =
        std::find_if(choices.begin(), choices.end(), [&](const Choice& choice) { return choice.button == pressed; });
    if (chosen == choices.end()) return std::nullopt;
    return static_cast<std::size_t>(chosen - choices.begin());
}

}  // namespace qv::desktop
