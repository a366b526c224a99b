// The state that the families of the GUI back end share, and through which the painter's own screens take part.
#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

#include "desktop/gui/core/object_table.h"
#include "desktop/gui/drawing/resource_library.h"
#include "desktop/gui/drawing/text_font.h"
#include "desktop/gui/input/event_queue.h"
#include "desktop/gui/input/hover_cursor.h"
#include "desktop/gui/input/shared_keys.h"
#include "runtime/runtime.h"

namespace qv::desktop {

struct Gui {
    explicit Gui(Runtime& services) : runtime(services), resources(services) {}

    Runtime& runtime;
    ResourceLibrary resources;
    EventQueue events{runtime.stop};
    HoverCursor hover_cursor;
    SharedKeys shared_keys;
    TextFont current_font;                      ///< For the controls that are created or measured next.
    GuiHandle active_window = GuiHandle::none;  ///< The painted window whose title bar is lit.
    /// The window beside the painter's that the last message stood over, which the next one stands over too while the
    /// keys are on their way back to it.
    QPointer<QWidget> messages_over;
    /// Told, whenever a rectangle that is tracked on the surface moves, where it began and where it is now, so that
    /// what the painter shows of the object keeps up.
    std::function<void(const GuiRect& start, const GuiRect& now)> rectangle_tracked;
    ObjectTable objects;  ///< Last, because dying objects still use the rest.
};

}  // namespace qv::desktop
