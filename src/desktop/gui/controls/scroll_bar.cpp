// Scroll bars: those that are controls, and those of a window.
#include "desktop/gui/controls/control.h"
#include "desktop/gui/families.h"
#include "desktop/gui/windows/window_frame.h"

namespace qv::desktop {
namespace {

// In units, so that it can go straight into a record's bounds.
constexpr std::uint16_t thickness = to_units(WindowFrame::scroll_bar_thickness);

Qt::Orientation orientation_of(const Lat2ScrollBarRecord& record) {
    return record.orientation == Orientation::vertical ? Qt::Vertical : Qt::Horizontal;
}

void show_position(QScrollBar& bar, const Lat2ScrollBarRecord& record) {
    bar.setPageStep(record.page);
    bar.setValue(record.position);
}

void show_range(QScrollBar& bar, const Lat2ScrollBarRecord& record) {
    bar.setRange(record.minimum, record.maximum);
    show_position(bar, record);
}

class ScrollBar : public RecordedControl<Lat2ScrollBarRecord> {
public:
    ScrollBar(GuiObject& parent, const Lat2ScrollBarRecord& record)
        : RecordedControl(parent, *new QScrollBar(orientation_of(record)), GuiObjectType::scroll_bar, record) {
        set_range(record);
        appear(record.bounds.rect(), record.style);
    }

    // Taken by value, so that the id and the orientation can be put back before the record is
    // stored: a caller can change neither of them here.
    void set_range(Lat2ScrollBarRecord record) {
        record.id = record_.id;
        record.orientation = record_.orientation;
        record_ = record;
        widget().setEnabled(!record.style.has(ControlStyle::disabled));
        show_range(static_cast<QScrollBar&>(widget()), record);
    }
};

GuiObject* create_scroll_bar(Parent window, const Lat2ScrollBarRecord& record) {
    return new ScrollBar(window.object, record);
}

// Sets only the extent across the bar, the width of a vertical one and the height of a horizontal
// one; the length stays the caller's.
void measure_scroll_bar(Lat2ScrollBarRecord& record) {
    (orientation_of(record) == Qt::Vertical ? record.bounds.width : record.bounds.height) = thickness;
}

GuiObject* create_fitted_scroll_bar(Parent window, Lat2ScrollBarRecord& record) {
    // Must precede creation, which reads the bounds. The record is a reference, so the caller gets
    // the thickness back too.
    measure_scroll_bar(record);
    return create_scroll_bar(window, record);
}

// Without a handle this answers how thick a bar would be, which is why the control is looked up
// here: a ScrollBar& parameter would refuse such a call before it ran.
Lat2Status read_scroll_bar(Gui& gui, const Lat2ParmBlock& block, Lat2ScrollBarRecord& record) {
    if (block.handle == GuiHandle::none) {
        measure_scroll_bar(record);
    } else if (const auto* const control = gui.objects.find_as<ScrollBar>(block.handle)) {
        record = control->record();
    } else {
        return Lat2Status::no_such_object;
    }
    return Lat2Status::ok;
}

// The record's orientation picks the window's bar. An unknown window and a window without a bar in
// that direction give different statuses.
template <typename Change>
Lat2Status change_window_bar(const GuiObject* window, const Lat2ScrollBarRecord& record, Change change) {
    if (!window) return Lat2Status::no_such_object;
    QScrollBar* const bar = window->scroll_bar(orientation_of(record));
    if (!bar) return Lat2Status::unavailable;
    change(*bar, record);
    return Lat2Status::ok;
}

Lat2Status set_scroll_range(Gui& gui, const Lat2ParmBlock& block, const Lat2ScrollBarRecord& record) {
    // No handle means that the bar belongs to the window in `handle_2`.
    if (block.handle == GuiHandle::none) return change_window_bar(gui.objects.find(block.handle_2), record, show_range);
    auto* const control = gui.objects.find_as<ScrollBar>(block.handle);
    if (!control) return Lat2Status::no_such_object;
    control->set_range(record);
    return Lat2Status::ok;
}

Lat2Status set_scroll_position(Gui& gui, const Lat2ParmBlock& block, Lat2ScrollBarRecord record) {
    if (block.handle == GuiHandle::none) {
        return change_window_bar(gui.objects.find(block.handle_2), record, show_position);
    }
    // The control's style and range replace the record's, since set_range stores and applies the
    // whole record. A bar of 0..500 moved to 40 by a record with a zero range would otherwise end
    // at 0..0. An unknown handle falls through to set_scroll_range, which reports it.
    if (const auto* const control = gui.objects.find_as<ScrollBar>(block.handle)) {
        const Lat2ScrollBarRecord now = control->record();
        record.style = now.style;
        record.minimum = now.minimum;
        record.maximum = now.maximum;
    }
    return set_scroll_range(gui, block, record);
}

Lat2Status set_scroll_steps(const GuiObject& window, const Lat2ScrollBarRecord& record) {
    // Position and page are step lengths in units here. show_position sets the page step as well,
    // so the later call decides it.
    return change_window_bar(&window, record, [](QScrollBar& bar, const Lat2ScrollBarRecord& steps) {
        bar.setSingleStep(to_pixels(steps.position));
        bar.setPageStep(to_pixels(steps.page));
    });
}

}  // namespace

void add_scroll_bar_functions(FunctionTable& table) {
    table.add(Lat2Function::create_scroll_bar, create_scroll_bar);
    table.add(Lat2Function::create_fitted_scroll_bar, create_fitted_scroll_bar);
    table.add(Lat2Function::measure_scroll_bar, measure_scroll_bar);
    table.add(Lat2Function::read_scroll_bar, read_scroll_bar);
    table.add(Lat2Function::place_scroll_bar, place_control<ScrollBar>);
    table.add(Lat2Function::set_scroll_range, set_scroll_range);
    table.add(Lat2Function::set_scroll_position, set_scroll_position);
    table.add(Lat2Function::set_scroll_steps, set_scroll_steps);
}

}  // namespace qv::desktop
