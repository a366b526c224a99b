#include "desktop/player/numeric_entry.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

#include "desktop/gui/core/spoken_refusal.h"
#include "desktop/player/player_text.h"

namespace qv::desktop {
namespace {

/// Lets through what the picture takes, and the beginning of a number; tells of anything else.
class NumberValidator : public QValidator {
public:
    NumberValidator(const NumberPicture& picture, std::function<void(NumberRefusal)> refused, QObject* parent)
        : QValidator(parent), picture_(picture), refused_(std::move(refused)) {}

    State validate(QString& input, int& /*position*/) const override {
        const std::string typed = text_from_qt(input);
        if (const NumberRefusal why = picture_.check(typed); why != NumberRefusal::none) {
            refused_(why);
            return Invalid;
        }
        return picture_.value_of(typed) ? Acceptable : Intermediate;
    }

private:
    const NumberPicture& picture_;
    std::function<void(NumberRefusal)> refused_;
};

}  // namespace

NumericEntry::NumericEntry(Runtime& runtime, QLineEdit& line, NumberPicture picture,
                           std::function<bool(long double)> take, std::function<long double()> value)
    : QObject(&line),
      runtime_(runtime),
      line_(line),
      picture_(picture),
      take_(std::move(take)),
      value_(std::move(value)) {
    line.setValidator(new NumberValidator(
        picture_, [this](NumberRefusal why) { refused(why); }, this));
    line.installEventFilter(this);
    // Once the field takes a key again, what it refused is mended.
    QObject::connect(&line, &QLineEdit::textEdited, this, [this] { forget_refusal(); });
    QObject::connect(&line, &QLineEdit::editingFinished, this, [this] {
        line_.setModified(false);
        const auto typed = picture_.value_of(text_from_qt(line_.text()));
        // The line holds what was typed while the field decides, so that a refusal, which gives the focus back, finds
        // it as it was.
        holding_ = typed.has_value();
        holding_ = typed && !take_(*typed);
    });
}

void NumericEntry::show() {
    if (holding_ && line_.hasFocus()) return;
    const long double value = value_();
    put(text_for_qt(line_.hasFocus() ? picture_.typed_form(value) : picture_.edited_form(value)));
}

void NumericEntry::put(const QString& text) {
    if (line_.text() == text) return;
    showing_ = true;
    line_.setText(text);
    showing_ = false;
}

/// The edited form gives way to the typed one before the field takes the focus, and comes back once the field has
/// given up what was typed.
bool NumericEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &line_ && event->type() == QEvent::KeyPress && refuses(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (watched == &line_ && event->type() == QEvent::FocusIn && !holding_) {
        put(text_for_qt(picture_.typed_form(value_())));
    }
    if (watched == &line_ && event->type() == QEvent::FocusOut) {
        forget_refusal();
        QTimer::singleShot(0, this, [this] {
            if (!line_.hasFocus()) show();
        });
    }
    return QObject::eventFilter(watched, event);
}

/// A key that the picture cannot take is kept from the field, which would otherwise take the letter in, be heard to
/// do so, and only then give it up.
bool NumericEntry::refuses(const QKeyEvent& key) {
    const QString typed = key.text();
    const bool types = !typed.isEmpty() && typed.at(0).isPrint() &&
                       (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (!types || line_.isReadOnly()) return false;
    QString after = line_.text();
    const int start = line_.hasSelectedText() ? line_.selectionStart() : line_.cursorPosition();
    after.replace(start, line_.hasSelectedText() ? line_.selectedText().size() : 0, typed);
    const NumberRefusal why = picture_.check(text_from_qt(after));
    if (why == NumberRefusal::none) return false;
    refused(why);
    return true;
}

void NumericEntry::forget_refusal() {
    if (!refusing_) return;
    refusing_ = false;
    line_.setAccessibleDescription({});
}

/// Only what a person typed gets a word: beside the field, and to a screen reader by the field itself.
void NumericEntry::refused(NumberRefusal why) {
    if (showing_) return;
    const bool whole = picture_.decimals() == 0;
    QString note;
    switch (why) {
    case NumberRefusal::none: return;
    case NumberRefusal::not_a_number:
        // A field without decimals refuses a point too, so its tip does not offer one.
        if (whole) {
            note = player_text(runtime_, picture_.takes_sign() ? PlayerText::not_a_signed_whole_number
                                                               : PlayerText::not_a_whole_number);
        } else {
            note = player_text(runtime_,
                               picture_.takes_sign() ? PlayerText::not_a_signed_number : PlayerText::not_a_number,
                               {std::string(1, picture_.decimal_point())});
        }
        break;
    case NumberRefusal::too_many_digits:
        note = player_text(runtime_, whole ? PlayerText::too_many_whole_digits : PlayerText::too_many_digits,
                           {std::to_string(picture_.integer_digits())});
        break;
    case NumberRefusal::too_many_decimals:
        note = picture_.decimals() == 0
                   ? player_text(runtime_, PlayerText::no_decimals)
                   : player_text(runtime_, PlayerText::too_many_decimals, {std::to_string(picture_.decimals())});
        break;
    case NumberRefusal::no_sign: note = player_text(runtime_, PlayerText::no_sign); break;
    }
    QToolTip::showText(line_.mapToGlobal(QPoint(0, line_.height())), note, &line_);
    refusing_ = true;
    speak_refusal(line_, &line_, note);
}

}  // namespace qv::desktop
