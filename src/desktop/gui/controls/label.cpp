// Texts that are controls of their own, as in a dialog box. They look exactly like texts drawn on a window.
#include "desktop/gui/controls/control.h"
#include "desktop/gui/drawing/layers.h"
#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

// The widget itself is a plain QWidget, and the text is drawn through the text layer. The size
// follows from text and font, so only the position of any bounds given to it counts.
class Label : public Control {
public:
    Label(GuiObject& parent, GuiPoint position, const QString& text)
        : Control(parent, *new QWidget, GuiObjectType::label), text_(text) {
        // The size is left empty because place works it out.
        appear(GuiRect::at(position, {}));
    }

    int base_line() const override { return ascent(); }
    QString text() const override { return text_; }

    void set_text(const QString& text) override {
        text_ = text;
        // New text has a new width, so it is drawn and measured again at the same position.
        place(bounds());
    }

    void place(const GuiRect& bounds) override {
        // The old text must go while drawn_at_ still holds its point. If a new font moves the
        // ascent from 12 to 15, erasing after the update would look at 15 and leave the text at
        // 12.
        texts().erase(drawn_at_);
        drawn_at_ = {0, ascent()};
        texts().draw(drawn_at_, text_, font());
        Control::place(GuiRect::at(bounds.position(), to_units(QSize(font().width(text_), font().height()))));
        if (QWidget* const client = widget().parentWidget()) name_fields_by_their_labels(*client);
    }

    void set_colour(ColourRole role, const QColor& colour) override {
        Control::set_colour(role, colour);
        // An invalid colour stands for no background, so what lies behind the label shows through.
        if (role == ColourRole::background) widget().setAutoFillBackground(colour.isValid());
    }

private:
    QString text_;
    GuiPoint drawn_at_;
};

/// Some callers pass an object record, which has the length in the same place or else as its title's.
GuiObject* create_label(Parent window, Bytes record, Bytes text) {
    const auto label = load_padded<Lat2LabelRecord>(record);
    // A zero length in a record too short to be an object record simply means an empty label.
    const bool is_object_record = label.text_length == 0 && record.size() >= sizeof(Lat2ObjectRecord);
    const auto length = is_object_record ? load_padded<Lat2ObjectRecord>(record).title_length : label.text_length;
    return new Label(window.object, {label.x, label.y}, text_in(text, length));
}

// Ascent and descent add up to the height: with a height of 20 and a base line at 15, the descent
// is 5.
void label_extent(const Label& label, Lat2TextRecord& record) {
    const GuiRect rect = label.bounds();
    record = {.x = rect.x,
              .y = rect.y,
              .right = rect.right(),
              .text_length = to_word(label.text().size()),
              .ascent = to_word(label.base_line()),
              .descent = to_word(rect.height - label.base_line())};
}

}  // namespace

void add_label_functions(FunctionTable& table) {
    table.add(Lat2Function::create_label, create_label);
    table.add(Lat2Function::set_label_text, set_object_text<Lat2LabelRecord>);
    table.add(Lat2Function::read_label_text, read_object_text<Lat2LabelRecord>);
    table.add(Lat2Function::label_extent, label_extent);
}

}  // namespace qv::desktop
