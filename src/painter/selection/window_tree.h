// The lines of the list of windows: in the order of their names, or as a tree in which each window stands under its
// parent. Lines are drawn with plain characters, for they travel as Latin-1.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "interfaces/painter/data/object_list.h"
#include "interfaces/painter/object_kind.h"
#include "interfaces/record_handle.h"

namespace qv::painter {

struct ListedWindow {
    std::string name;
    StoreHandle record = 0;
    StoreHandle parent = 0;  ///< 0 for one on the desktop.
    ObjectKind kind = ObjectKind::window;
    bool shown = false;  ///< On the surface.
};

struct WindowLine {
    std::string text;
    std::size_t window;  ///< Its index among the windows listed.
};

inline constexpr std::size_t longest_window_line = 255;

/// `kind_name` gives the words in brackets after each name.
std::vector<WindowLine> window_lines(const std::vector<ListedWindow>& windows, pnt::ListView view,
                                     const std::function<std::string(ObjectKind)>& kind_name);

}  // namespace qv::painter
