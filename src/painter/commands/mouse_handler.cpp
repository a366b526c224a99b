#include "painter/commands/mouse_handler.h"

#include "interfaces/painter/data/selection.h"
#include "painter/workspace/context_menu.h"

namespace qv::painter {

void MouseHandler::handle(const SurfaceEvent& event) {
    const MouseAction action = event.record.mouse().action;
    if (is_press(action)) return press(event);
    if (selects_several(event)) return;
    if (action == MouseAction::left_double_click) perform_(Command::properties);
    if (action == MouseAction::right_double_click) perform_(Command::edit_object_dialog);
}

void MouseHandler::press(const SurfaceEvent& event) {
    const Gesture gesture = tracker_.track(event);
    if (gesture.kind == Gesture::Kind::handle) return move_and_size_.size(gesture.edges);
    if (gesture.page != GuiHandle::none) return windows_.select(gesture.page);
    if (gesture.kind == Gesture::Kind::area) {
        pick_window(event.window);
        return controls_.select_area(event.window, RectangleMode::drag, gesture.start, gesture.corner);
    }

    const auto target = target_of(event);
    if (!target) pick_window(event.window);
    if (target && !pick(*target, gesture, event)) return;

    if (gesture.kind == Gesture::Kind::move) return event.copies() ? move_and_size_.drag_copy() : move_and_size_.move();
    if (gesture.kind == Gesture::Kind::size) return move_and_size_.size();
    if (event.record.mouse().action != MouseAction::right_press) return;
    // An ActiveX control offers its verbs beside what any user control offers.
    if (!activex_.show_verb_menu()) show_context_menu(screens_, current_);
}

std::optional<Target> MouseHandler::target_of(const SurfaceEvent& event) {
    if (event.inner_window) return event.inner_window;
    if (event.control != GuiHandle::none) return controls_.identify(event.control_type, event.control, event.window);

    // Drawn texts and group boxes let a press through to their window. A dialog box's texts are controls.
    const GuiHandle text = event.in_dialog_box ? GuiHandle::none : editor_.text_at(event.window, event.point());
    if (text != GuiHandle::none) return Target{ObjectKind::text, text, event.window};
    const GuiHandle frame = editor_.group_box_at(event.window, event.point());
    if (frame != GuiHandle::none) return Target{ObjectKind::group_box, frame, event.window};
    return std::nullopt;
}

bool MouseHandler::pick(const Target& target, const Gesture& gesture, const SurfaceEvent& event) {
    const bool groupable =
        event.control != GuiHandle::none && target.kind != ObjectKind::text && target.kind != ObjectKind::bitmap;
    if (screens_[pnt::select_whole_groups] && groupable && controls_.is_grouped(target)) {
        return controls_.select_group_of(target);
    }

    const bool drags = gesture.kind != Gesture::Kind::click;
    if (drags && controls_.is_selected(target)) return true;
    if (selects_several(event) && gesture.kind != Gesture::Kind::move) {
        controls_.toggle(target, drags);
        return drags;
    }
    return controls_.is_current(target) || controls_.select(target);
}

void MouseHandler::pick_window(GuiHandle window) {
    if (current_.kind != current_.window.kind || current_.handle != window) windows_.select(window);
}

bool MouseHandler::selects_several(const SurfaceEvent& event) {
    return screens_[pnt::group_mode] || event.extends() || event.copies();
}

}  // namespace qv::painter
