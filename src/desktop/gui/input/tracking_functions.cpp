// Rectangles that follow the pointer.
#include "desktop/gui/families.h"
#include "desktop/gui/input/tracker.h"

namespace qv::desktop {
namespace {

// Without an outcome the starting rectangle is written back, so the caller's bounds hold usable
// values even when refused. The flag is set or cleared each time, which removes one left from an
// earlier call. With a base line of 12, a rectangle that ends at y 40 is reported at 52.
void report(std::optional<GuiRect> outcome, const GuiRect& start, int base_line, TrackRecord& record) {
    GuiRect rect = outcome.value_or(start);
    rect.y += base_line;
    record.bounds = Lat2Bounds::of(rect);
    record.flags.set(TrackFlag::refused, !outcome);
}

// Hands back the same tracker so that run can follow in one expression. `start` is captured by
// value, `gui` by reference.
Tracker& told(Gui& gui, Tracker& tracker, const GuiRect& start) {
    if (gui.rectangle_tracked) {
        tracker.follow_with([&gui, start](const GuiRect& now) { gui.rectangle_tracked(start, now); });
    }
    return tracker;
}

/// Callers that look only at the flag must not go on with a rectangle that nobody placed.
Lat2Status refuse(TrackRecord& record, Lat2Status status) {
    record.flags.set(TrackFlag::refused);
    return status;
}

Lat2Status track_rectangle(Gui& gui, const Lat2ParmBlock& block, TrackRecord& record) {
    const GuiObject* const window = gui.objects.find(block.handle);
    // Only the handle `none` means the screen; another handle that finds nothing is an error.
    if (!window && block.handle != GuiHandle::none) return refuse(record, Lat2Status::no_such_object);

    const GuiRect start = within_reach(record.bounds.rect());
    Tracker tracker(gui, window ? &window->client() : nullptr, start, record, Tracker::Grip::at_pointer);
    report(told(gui, tracker, start).run(), start, 0, record);
    return Lat2Status::ok;
}

Lat2Status track_object(Gui& gui, TrackRecord& record) {
    const GuiObject* const object = gui.objects.find(record.object);
    if (!object) return refuse(record, Lat2Status::no_such_object);

    const GuiRect start = object->outline();
    const int base_line = object->base_line();
    // A window is tracked on the screen, anything else in the widget that holds it, so that the
    // outline and the pointer share one origin.
    QWidget* const surface = object->widget().isWindow() ? nullptr : object->widget().parentWidget();
    Tracker tracker(gui, surface, start, record, Tracker::Grip::where_pressed);
    report(told(gui, tracker, start).run(), start, base_line, record);
    return Lat2Status::ok;
}

}  // namespace

void add_tracking_functions(FunctionTable& table) {
    table.add(Lat2Function::track_rectangle, track_rectangle);
    table.add(Lat2Function::track_object, track_object);
}

}  // namespace qv::desktop
