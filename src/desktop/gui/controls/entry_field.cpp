// Entry fields of one line and of several. The text that a design shows is a sample, so no maximum length cuts it.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "desktop/gui/controls/control.h"
#include "desktop/gui/drawing/layers.h"
#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

// Both the widget and the object type are chosen by this one test, so the two cannot disagree.
bool is_multi_line(const Lat2FieldRecord& record) {
    return record.layout == FieldLayout::multi_line;
}

QWidget& new_single_line(const Lat2FieldRecord& record) {
    auto& field = *new QLineEdit;
    field.setFrame(record.style.has(ControlStyle::field_frame));
    // Any other layout keeps Qt's own alignment, which is to the left.
    if (record.layout == FieldLayout::right) field.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (record.layout == FieldLayout::centred) field.setAlignment(Qt::AlignCenter);
    if (!field.hasFrame() && record.style.has(ControlStyle::field_read_only)) {
        // A display field is text on the window's own background.
        QPalette palette;
        palette.setColor(QPalette::Base, Qt::transparent);
        field.setPalette(palette);
    }
    return field;
}

QWidget& new_multi_line(const Lat2FieldRecord& record) {
    auto& field = *new QPlainTextEdit;
    const bool wide = record.style.has(ControlStyle::field_horizontal_scroll);
    field.setFrameShape(record.style.has(ControlStyle::field_frame) ? QFrame::StyledPanel : QFrame::NoFrame);
    // The bars do not depend on how much text there is, so the field looks the same whether its
    // sample is long or short.
    field.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field.setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    return field;
}

class EntryField : public RecordedControl<Lat2FieldRecord> {
public:
    EntryField(GuiObject& parent, const Lat2FieldRecord& record, const QString& text)
        : RecordedControl(parent, is_multi_line(record) ? new_multi_line(record) : new_single_line(record),
                          is_multi_line(record) ? GuiObjectType::multi_line_field : GuiObjectType::entry_field,
                          record) {
        // The text goes in before appear. That call reaches the place below, since the object is
        // already an EntryField here, so the field is named as soon as it is made.
        GuiObject::set_text(text);
        appear(record.bounds.rect(), record.style);
    }

    void place(const GuiRect& bounds) override {
        Control::place(bounds);
        // A move can bring this field beside another label, so the names are worked out again. The
        // call covers all fields of the window, not just this one.
        if (QWidget* const client = widget().parentWidget()) name_fields_by_their_labels(*client);
    }

    // A field of several lines counts as inset even when it has no frame style; a single line is
    // inset only with one.
    int base_line() const override {
        const bool inset = is_multi_line(record_) || record_.style.has(ControlStyle::field_frame);
        return ascent() + (inset ? to_units(field_frame) : 0);
    }
};

// Writes the size into the caller's record and leaves the position alone. With a frame, a font 16
// pixels high gives 16 + 2 * 4 = 24 pixels, which are then turned into units. The width is that of
// the text alone.
void measure_field(Gui& gui, Lat2FieldRecord& record, Bytes text) {
    const int frame = record.style.has(ControlStyle::field_frame) ? 2 * field_frame : 0;
    record.bounds.width = to_word(to_units(gui.current_font.width(text_in(text, record.text_length))));
    record.bounds.height = to_word(to_units(gui.current_font.height() + frame));
}

GuiObject* create_fitted_field(Gui& gui, Parent window, Lat2FieldRecord& record, Bytes text) {
    // Must come first, as the constructor takes its bounds from the record that this fills in.
    measure_field(gui, record, text);
    return new EntryField(window.object, record, text_in(text, record.text_length));
}

GuiObject* create_field(Gui& gui, Parent window, Lat2FieldRecord& record, Bytes text) {
    if (record.style.has(ControlStyle::fitted)) return create_fitted_field(gui, window, record, text);
    return new EntryField(window.object, record, text_in(text, record.text_length));
}

void field_allowances(Lat2PointRecord& record) {
    record.x = record.y = to_units(field_frame);
}

}  // namespace

void add_field_functions(FunctionTable& table) {
    table.add(Lat2Function::create_field, create_field);
    table.add(Lat2Function::create_fitted_field, create_fitted_field);
    table.add(Lat2Function::measure_field, measure_field);
    table.add(Lat2Function::field_allowances, field_allowances);
    // On entry text_length is the room for the text; on return it is what put_text reports.
    table.add(Lat2Function::read_field, read_control_with_text<EntryField>);
    table.add(Lat2Function::place_field, place_control<EntryField>);
    table.add(Lat2Function::read_field_text, read_object_text<Lat2FieldRecord>);
    table.add(Lat2Function::set_field_text, set_object_text<Lat2FieldRecord>);
}

}  // namespace qv::desktop
