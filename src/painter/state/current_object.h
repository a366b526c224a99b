// What the commands act on: one object or a selection of several, and the window that holds it.
#pragma once

#include <string>

#include "interfaces/fields.h"
#include "interfaces/gui_handle.h"
#include "interfaces/painter/object_kind.h"
#include "interfaces/record_handle.h"

namespace qv::painter {

/// A window, dialog box, message box or notebook page.
struct CurrentWindow {
    ObjectKind kind = ObjectKind::nothing;
    GuiHandle handle{};  ///< A message box has none.
    StoreHandle record = 0;
    std::string name;
    bool has_menu_bar = false;
};

/// Where the form editor keeps a text or the members of a selection, for the tools that work on them.
struct SelectionHeaps {
    HeapId members = HeapId::none;
    HeapId texts = HeapId::none;
    std::uint16_t member_count = 0;
    std::uint16_t text_offset = 0;
};

struct CurrentObject {
    bool exists() const { return kind != ObjectKind::nothing; }
    bool is_user_control() const { return kind == ObjectKind::group_box && control_class != 0; }

    ObjectKind kind = ObjectKind::nothing;
    GuiHandle handle{};      ///< For a text that is drawn on its window: its number.
    StoreHandle record = 0;  ///< A save renumbers the records.
    std::string name;        ///< Empty for an object without one.
    std::string text;
    std::uint8_t font_index = 0;
    std::uint8_t control_class = 0;
    GuiHandle notebook{};  ///< Only while a notebook or one of its pages is current.
    SelectionHeaps heaps;

    CurrentWindow window;
};

}  // namespace qv::painter
