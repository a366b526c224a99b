/*
 * Builds the input widgets and keeps out what a field could not store. The one-line editor tests
 * what is typed or pasted by encoding it and decoding it back, while the paragraph editor lets
 * text in and then takes the excess out again. The two functions of an Encoding belong together,
 * since the test relies on one undoing the other.
 */
#include "desktop/screens/binder/text_editors.h"

#include <QValidator>

#include "desktop/gui/core/conversions.h"

namespace qv::desktop {
namespace {

constexpr std::size_t short_field = 10;
constexpr int usual_characters = 26;
constexpr int usual_lines = 6;

class FitsField : public QValidator {
public:
    FitsField(std::size_t bytes, const Encoding& encoding, QObject* parent)
        : QValidator(parent), bytes_(bytes), encoding_(encoding) {}

    State validate(QString& input, int& /*position*/) const override {
        const std::string stored = encoding_.encode(input);
        // The round trip catches a character that the encoding replaces or drops, which the length
        // alone would let through. Invalid, unlike Intermediate, makes the line editor refuse the
        // edit at once.
        return stored.size() <= bytes_ && encoding_.decode(stored) == input ? Acceptable : Invalid;
    }

private:
    std::size_t bytes_;
    Encoding encoding_;
};

class ParagraphEditor : public QPlainTextEdit {
public:
    QSize sizeHint() const override {
        return {QPlainTextEdit::sizeHint().width(), fontMetrics().lineSpacing() * usual_lines};
    }
};

}  // namespace

const Encoding latin1_encoding{to_latin1, from_latin1};
const Encoding path_encoding{to_path, [](std::string_view bytes) { return from_path(std::string(bytes)); }};

QLineEdit* new_line_editor(std::size_t bytes, const Encoding& encoding) {
    auto* const line = new QLineEdit;
    line->setValidator(new FitsField(bytes, encoding, line));
    const int digit = line->fontMetrics().horizontalAdvance('0');
    if (bytes <= short_field) {
        // One and a half digit widths for each byte, rounded down, plus four: 3 bytes give 8
        // widths, 10 give 19.
        line->setFixedWidth(digit * (static_cast<int>(bytes) * 3 / 2 + 4));
    } else {
        line->setMinimumWidth(digit * usual_characters);
    }
    return line;
}

QPlainTextEdit* new_paragraph_editor(std::size_t characters) {
    auto* const editor = new ParagraphEditor;
    editor->setTabChangesFocus(true);
    QObject::connect(editor, &QPlainTextEdit::textChanged, [=] {
        const auto excess = static_cast<int>(editor->toPlainText().size()) - static_cast<int>(characters);
        if (excess <= 0) return;
        // What was just typed or pasted lies before the cursor.
        QTextCursor cursor = editor->textCursor();
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
        // The removal emits textChanged again; that nested call finds no excess and returns.
        cursor.removeSelectedText();
    });
    return editor;
}

}  // namespace qv::desktop
