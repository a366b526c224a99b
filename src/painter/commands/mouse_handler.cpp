/*
 * Decides what a mouse event on a painted window does. A press goes to the tracker, which says
 * whether it became a click, a move, a resize or an area; the object under it is then found and
 * picked, and only after that moved, sized or given a menu. Double clicks become commands instead.
 * The selection is shared with the rest of the painter, and moving and sizing work on what it
 * holds, so picking has to come first.
 */
#include "painter/commands/mouse_handler.h"

#include "interfaces/painter/data/selection.h"
#include "painter/workspace/context_menu.h"

namespace qv::painter {

void MouseHandler::handle(const SurfaceEvent& event) {
    const MouseAction action = event.record.mouse().action;
    if (is_press(action)) return press(event);
    // While several objects are being selected, a double click opens nothing.
    if (selects_several(event)) return;
    if (action == MouseAction::left_double_click) perform_(Command::properties);
    if (action == MouseAction::right_double_click) perform_(Command::edit_object_dialog);
}

void MouseHandler::press(const SurfaceEvent& event) {
    const Gesture gesture = tracker_.track(event);
    if (gesture.kind == Gesture::Kind::handle) return move_and_size_.size(gesture.edges);
    if (gesture.page != GuiHandle::none) return selection_.windows.select(gesture.page);
    if (gesture.kind == Gesture::Kind::area) {
        pick_window(event.window);
        return selection_.controls.select_area(event.window, RectangleMode::drag, gesture.start, gesture.corner);
    }

    const auto target = target_of(event);
    if (!target) pick_window(event.window);
    // A failed pick ends the press, and so does a click that only toggled the object: no menu
    // follows.
    if (target && !pick(*target, gesture, event)) return;

    if (gesture.kind == Gesture::Kind::move) return event.copies() ? move_and_size_.drag_copy() : move_and_size_.move();
    if (gesture.kind == Gesture::Kind::size) return move_and_size_.size();
    if (event.record.mouse().action != MouseAction::right_press) return;
    // An ActiveX control offers its verbs beside what any user control offers.
    if (!activex_.show_verb_menu()) show_context_menu(clients_.screens, selection_.current);
}

std::optional<Target> MouseHandler::target_of(const SurfaceEvent& event) {
    if (event.inner_window) return event.inner_window;
    if (event.control != GuiHandle::none)
        return selection_.controls.identify(event.control_type, event.control, event.window);

    // Drawn texts and group boxes let a press through to their window. A dialog box's texts are controls.
    const GuiHandle text = event.in_dialog_box ? GuiHandle::none : clients_.editor.text_at(event.window, event.point());
    // Texts are tried before group boxes, so a text inside a box is found rather than the box
    // around it.
    if (text != GuiHandle::none) return Target{ObjectKind::text, text, event.window};
    const GuiHandle frame = clients_.editor.group_box_at(event.window, event.point());
    if (frame != GuiHandle::none) return Target{ObjectKind::group_box, frame, event.window};
    return std::nullopt;
}

bool MouseHandler::pick(const Target& target, const Gesture& gesture, const SurfaceEvent& event) {
    const bool groupable =
        event.control != GuiHandle::none && target.kind != ObjectKind::text && target.kind != ObjectKind::bitmap;
    if (clients_.screens[pnt::select_whole_groups] && groupable && selection_.controls.is_grouped(target)) {
        return selection_.controls.select_group_of(target);
    }

    const bool drags = gesture.kind != Gesture::Kind::click;
    // Dragging one of several selected objects must not reduce the selection to that one, or the
    // others would stay behind.
    if (drags && selection_.controls.is_selected(target)) return true;
    // A move is left out because the key that copies also counts as selecting several: a copying
    // drag needs its object selected, not toggled off.
    if (selects_several(event) && gesture.kind != Gesture::Kind::move) {
        selection_.controls.toggle(target, drags);
        return drags;
    }
    return selection_.controls.is_current(target) || selection_.controls.select(target);
}

void MouseHandler::pick_window(GuiHandle window) {
    // The kind is compared as well as the handle, so a window whose control is current is selected
    // anew.
    if (selection_.current.kind != selection_.current.window.kind || selection_.current.handle != window)
        selection_.windows.select(window);
}

bool MouseHandler::selects_several(const SurfaceEvent& event) {
    return clients_.screens[pnt::group_mode] || event.extends() || event.copies();
}

}  // namespace qv::painter
