// Gives the painter's own widgets GUI handles, so that the painter can reach them through `LATTIS2`.
//
// An adopted widget stays its owner's: it keeps its input, layouts go on placing it, and only a top-level one can be
// moved or sized. Destroying its handle hides it; the handle dies with the widget. The item functions serve a
// `QListWidget` and a `QComboBox`, the text functions any field, label or button, and a `QMenu` can be popped up.
#pragma once

#include "desktop/gui/gui.h"

class QAction;

namespace qv::desktop {

/// Windows created in the handle, and texts drawn on it, go into `client`, by default the widget itself. Where
/// `client` has a layout, a scrolling window joins it: that is how the workspace fills the main window.
/// Adopting a widget again gives the same handle.
GuiHandle adopt(Gui& gui, QWidget& widget, QWidget* client = nullptr, const WindowTag& tag = {});

/// Lets the menu functions reach an item, or through its `menuAction()` a menu, of an adopted window. The items that
/// these functions add post `EventType::menu` with their id.
void adopt_menu_item(Gui& gui, GuiHandle window, std::uint16_t id, QAction& action);

/// The client area of any object; null for a dead handle.
QWidget* client_of(Gui& gui, GuiHandle object);

}  // namespace qv::desktop
