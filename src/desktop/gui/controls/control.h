// What all kinds of control share: a real widget at a rectangle kept in units, in the font that was current.
#pragma once

#include "desktop/gui/core/function_table.h"
#include "desktop/gui/input/surface_object.h"
#include "interfaces/lat2_control_records.h"

namespace qv::desktop {

/// The frame on each side of an entry field's text, in pixels. Screenset files rely on this value.
inline constexpr int field_frame = 4;

class Control : public SurfaceObject {
public:
    GuiRect bounds() const override { return bounds_; }
    void place(const GuiRect& bounds) override;
    void set_font(const TextFont& font) override;

protected:
    Control(GuiObject& parent, QWidget& widget, GuiObjectType type);

    /// The last step of a constructor, when the widget has all its parts.
    void appear(const GuiRect& bounds, ControlStyles style = {});
    /// The size of the widget, given the size of the control.
    virtual QSize widget_size(QSize size) const { return size; }
    int ascent() const { return to_units(font().ascent()); }

private:
    GuiRect bounds_;
};

/// A control that is made from a record, and gives it back with its present bounds.
template <typename Record>
class RecordedControl : public Control {
public:
    using RecordType = Record;

    Record record() const {
        Record now = record_;
        now.bounds = Lat2Bounds::of(bounds());
        return now;
    }

protected:
    RecordedControl(GuiObject& parent, QWidget& widget, GuiObjectType type, const Record& record)
        : Control(parent, widget, type), record_(record) {}

    Record record_;
};

// The functions that are the same for every such kind.

template <typename Kind>
void read_control(const Kind& control, typename Kind::RecordType& record) {
    record = control.record();
}

template <typename Kind>
void read_control_with_text(const Kind& control, typename Kind::RecordType& record, Bytes text) {
    const std::uint16_t room = record.text_length;
    record = control.record();
    record.text_length = put_text(control.text(), text, room);
}

template <typename Kind>
void place_control(Kind& control, const typename Kind::RecordType& record) {
    control.place(record.bounds.rect());
}

// These two serve the painter's own fields as well.

template <typename Record>
void read_object_text(const GuiObject& object, Record& record, Bytes text) {
    record.text_length = put_text(object.text(), text, record.text_length);
}

template <typename Record>
void set_object_text(GuiObject& object, const Record& record, Bytes text) {
    object.set_text(text_in(text, record.text_length));
}

}  // namespace qv::desktop
