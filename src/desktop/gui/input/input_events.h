// Qt's mouse and key events as events of the queue.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>

#include "desktop/gui/core/gui_object.h"

namespace qv::desktop {

/// Without a window. Nothing for a button that the interface does not know.
std::optional<QueuedEvent> mouse_event(const QMouseEvent& event);
/// A control's event has its place in the control's window.
std::optional<QueuedEvent> mouse_event(const QMouseEvent& event, const GuiObject& object);

QueuedEvent key_event(const QKeyEvent& event, GuiHandle window = GuiHandle::none, GuiHandle object = GuiHandle::none);

QueuedEvent window_event(GuiHandle window, WindowChange change, int x_or_width = 0, int y_or_height = 0,
                         WindowState state = WindowState::normal);

}  // namespace qv::desktop
