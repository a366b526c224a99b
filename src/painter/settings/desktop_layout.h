// How the painter's desktop looked when it last ended, and the section of the configuration that remembers it.
#pragma once

#include <optional>

#include "interfaces/painter/tool_block.h"
#include "painter/settings/config_file.h"

namespace qv::painter {

/// What an entry says about one window. Not every window has all of it.
struct WindowPlace {
    SavedRectangle rectangle;
    std::uint16_t shown = 0;  ///< A flag; the main window's digit here means nothing and is kept as read.
    std::uint16_t state = 0;  ///< A `SavedWindowState`; for the object list, its mode.

    SavedWindow saved_window() const { return {rectangle, static_cast<SavedWindowState>(state)}; }
};

struct DesktopLayout {
    static DesktopLayout read(const ConfigEntries& section);
    ConfigEntries entries() const;

    std::string screenset;
    std::string window;
    std::string object;

    std::optional<bool> desktop_mode;
    std::optional<bool> tool_bar;
    std::optional<bool> alignment_bar;

    std::optional<WindowPlace> main_window;
    std::optional<WindowPlace> palette;
    std::optional<WindowPlace> data_definition;
    std::optional<WindowPlace> dialog_definition;
    std::optional<WindowPlace> menu_definition;
    std::optional<WindowPlace> object_list;
    std::optional<WindowPlace> control_order;
};

}  // namespace qv::painter
