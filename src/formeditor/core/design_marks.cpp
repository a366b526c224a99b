/*
 * Marks selected objects through the window extensions while `enabled_` holds, and through marks
 * of the GUI interface otherwise. Results of the extensions pass through `check`, which turns
 * `enabled_` off at the first failure, so later calls take the other way until `start` is called
 * again. What the GUI interface has marked is kept in `marked_` and `selection_frame_`, from which
 * `clear` undoes it.
 */
#include "formeditor/core/design_marks.h"

namespace qv::formeditor {
namespace {

/// The only failures of the extensions that the person is told of.
constexpr auto not_started = static_cast<WinxStatus>(6);
constexpr auto broken = static_cast<WinxStatus>(7);

}  // namespace

void DesignMarks::start(bool with_extensions, GuiHandle frame) {
    enabled_ = with_extensions;
    frame_window_ = frame;
}

void DesignMarks::adopt_window(GuiHandle window) {
    // `check` may turn `enabled_` off here, so the next line tests it again instead of using
    // `else`: a window that the extensions refuse is still prepared.
    if (enabled_) check(extensions_.attach_window(window, frame_window_));
    if (!enabled_) gui_.windows.prepare_for_design(window);
}

void DesignMarks::adopt_control(GuiHandle control) {
    gui_.windows.prepare_for_design(control);
    if (enabled_) check(extensions_.subclass(control));
}

void DesignMarks::show_handles(GuiHandle object, GuiHandle parent, bool sizeable) {
    if (enabled_) check(extensions_.select(object, parent, sizeable));
    if (!enabled_) show_frame_marks(object);
}

void DesignMarks::show_handles_around(GuiHandle object, GuiHandle window, GuiRect bounds, bool sizeable) {
    if (!enabled_) return show_frame_marks(object);
    check(extensions_.select_rectangle(window, in_pixels(bounds), sizeable));
}

void DesignMarks::show_frame_marks(GuiHandle window) {
    gui_.windows.mark(window, true);
    marked_.push_back(window);
}

void DesignMarks::show_page(GuiHandle page, GuiHandle parent) {
    if (enabled_) check(extensions_.select(page, parent, false));
}

void DesignMarks::show_selection(const std::vector<GuiHandle>& objects, GuiHandle window, GuiRect bounds, bool framed) {
    for (const GuiHandle object : objects) {
        // Tested anew for each object: if the extensions fail at the second of three, the second
        // and third get frame marks, unless one frame is to stand for them all.
        if (enabled_) check(extensions_.add_to_selection(object, window));
        if (!enabled_ && !framed) show_frame_marks(object);
    }
    if (enabled_) {
        check(extensions_.select_rectangle(window, in_pixels(bounds)));
    } else if (framed) {
        selection_frame_ = gui_.controls.create_group_box(window, bounds, "").value_or(GuiHandle::none);
        // The base line can be asked only of a box that exists, so the box is created first and
        // then lowered by that distance.
        bounds.y += gui_.controls.base_line(selection_frame_).value_or(0);
        gui_.windows.place(selection_frame_, bounds);
        show_frame_marks(selection_frame_);
    }
}

GuiRect DesignMarks::in_pixels(const GuiRect& bounds) {
    const GuiPoint from = gui_.system.convert(bounds.position(), UnitConversion::to_pixels);
    const GuiPoint to = gui_.system.convert({bounds.right(), bounds.bottom()}, UnitConversion::to_pixels);
    return GuiRect::between(from.x, from.y, to.x, to.y);
}

void DesignMarks::clear() {
    if (enabled_) check(extensions_.clear_selection());
    // The list is emptied before the loop, and is gone through even with the extensions on.
    for (const GuiHandle object : std::exchange(marked_, {})) gui_.windows.mark(object, false);
    if (selection_frame_ != GuiHandle::none) gui_.controls.destroy(std::exchange(selection_frame_, GuiHandle::none));
}

void DesignMarks::send_to_back(GuiHandle object) {
    if (enabled_) check(extensions_.send_to_back(object));
}

void DesignMarks::bring_to_front(GuiHandle object) {
    if (enabled_) check(extensions_.bring_to_front(object));
}

// Any status but ok turns the extensions off, but only two are kept for `take_failure`; the rest
// change the marks silently.
void DesignMarks::check(WinxStatus status) {
    if (status == WinxStatus::ok) return;
    enabled_ = false;
    if (status == not_started) failure_ = FemStatus::extensions_not_started;
    if (status == broken) failure_ = FemStatus::extensions_failed;
}

}  // namespace qv::formeditor
