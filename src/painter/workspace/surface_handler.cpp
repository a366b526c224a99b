/*
 * Turns events that SurfaceEvent has traced into changes of the editor, the selection and the file
 * state. The editor is asked first, and the file counts as changed only if its answer passes the
 * check. While a dialog is in progress, window events leave the selection alone and close nothing,
 * though a move or a new size is still recorded.
 */
#include "painter/workspace/surface_handler.h"

namespace qv::painter {
namespace {

enum class OleNotification : std::uint8_t { extents_changed = 1, saved = 3, closed = 7 };

}  // namespace

void SurfaceHandler::window_changed(const SurfaceEvent& event) {
    // Here `event.window` is already the parent, so the inner window's place would be recorded as
    // the parent's.
    if (event.inner_window) return;
    const WindowDetail change = event.record.window();
    const bool busy = clients_.screens[pnt::dialog_in_progress];
    switch (change.change) {
    case WindowChange::moved:
    case WindowChange::sized:
        // Neither state gives a place or size to be kept in the painted window.
        if (change.state == WindowState::transient || change.state == WindowState::minimised) return;
        if (!clients_.editor.check(clients_.editor.record_window_change(event.window, change))) return;
        file_.mark_changed();
        // Selecting it again puts the handles, and the figures of the status line, where it is now.
        if (!busy) selection_.windows.select(event.window);
        return;
    case WindowChange::activated:
        // A window that is current already is not selected again, which keeps a control selected
        // in it.
        if (!busy && event.window != selection_.current.window.handle) selection_.windows.select(event.window);
        return;
    case WindowChange::close_requested:
        if (!busy) hide(event.window);
        return;
    default: return;
    }
}

void SurfaceHandler::key_pressed(const SurfaceEvent& event) {
    if (event.record.key().key == SpecialKey::none) return;
    // Shift is tested first, so the key pastes when Control is held as well.
    if (event.extends()) return messaging_.perform(Command::paste);
    if (event.copies()) messaging_.perform(Command::copy);
}

void SurfaceHandler::control_notified(const SurfaceEvent& event) {
    if (event.control_type != GuiObjectType::notebook || event.record.notification != Notification::page_turned) return;
    const auto page = clients_.gui.notebooks.page_window(event.control, PageId{event.record.page().page.value()});
    // A page without a window of its own leaves the selection as it was.
    if (page) selection_.windows.select(*page);
}

void SurfaceHandler::ole_notified(const PntEventBlock& event) {
    const auto what = static_cast<OleNotification>(event.record.notification);
    const bool has_data = what == OleNotification::saved || what == OleNotification::closed;
    if (!has_data && what != OleNotification::extents_changed) return;

    // Saving and closing bring new data, while a change of extents only brings a new size.
    const auto taken = has_data ? clients_.editor.keep_ole_data(event.object, event.window)
                                : clients_.editor.take_ole_extents(event.object, event.window);
    if (clients_.editor.check(taken)) file_.mark_changed();
}

void SurfaceHandler::take_editor_object() {
    const GuiHandle window = selection_.current.window.handle;
    // The walk starts from the beginning when the window itself is current, or when the current
    // object has no record.
    const GuiHandle after = selection_.current.handle == window || selection_.current.record == 0
                                ? GuiHandle::none
                                : selection_.current.handle;
    auto next = clients_.editor.next_control(after, window);
    // After the last control the walk begins again at the first, so that the key never seems to do nothing.
    if (next && next->control.handle == GuiHandle::none && after != GuiHandle::none)
        next = clients_.editor.next_control(GuiHandle::none, window);
    // With controls A and B, the key goes from A to B and then, by the second call, back to A. In
    // a window without controls nothing is found and the selection stays.
    if (next && next->control.handle != GuiHandle::none)
        selection_.controls.select({kind_of(next->control.type), next->control.handle, window});
}

void SurfaceHandler::hide(GuiHandle window) {
    // Sent while the window is still there; the second notice follows only when the selection no
    // longer holds a dead handle.
    messaging_.notices.send(Notice::window_closing);
    clients_.editor.check(clients_.editor.hide_window(window));

    // The current window may have gone with it, as its child.
    if (selection_.current.window.handle != GuiHandle::none &&
        !editor_tag(clients_.gui, selection_.current.window.handle))
        selection_.windows.clear();
    messaging_.notices.send(Notice::window_hidden);
}

}  // namespace qv::painter
