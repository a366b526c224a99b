// Puts the painter's own windows where they were last time, and notes where they are now.
#pragma once

#include "painter/core/document.h"
#include "painter/edit/control_order.h"
#include "painter/settings/desktop_layout.h"
#include "painter/siblings/definition_editors.h"
#include "painter/workspace/object_list.h"
#include "platform/gui_client.h"

namespace qv::painter {

class Desktop {
public:
    Desktop(GuiClient& gui, Document& document, const CurrentObject& current, const DefinitionEditors& editors,
            ObjectList& object_list, ControlOrder& control_order)
        : gui_(gui),
          document_(document),
          current_(current),
          editors_(editors),
          object_list_(object_list),
          control_order_(control_order) {}

    void restore(const DesktopLayout& layout, GuiSize screen);
    /// Opens the lists that were open when the painter last ended, once the screenset that they list is loaded.
    void reopen_lists();
    DesktopLayout capture();

private:
    void restore_main_window(const WindowPlace& place, GuiSize screen);
    WindowPlace place_of(GuiHandle window, std::uint16_t shown);
    WindowPlace editor_place(const SavedWindow& saved, GuiHandle window, bool open);

    GuiClient& gui_;
    Document& document_;
    const CurrentObject& current_;
    const DefinitionEditors& editors_;
    ObjectList& object_list_;
    ControlOrder& control_order_;
    /// The painter gives the main window's other digit no meaning, and writes it back as it was read.
    std::uint16_t main_window_digit_ = 0;
    /// Nor the palette's digit.
    std::uint16_t palette_digit_ = 0;
};

}  // namespace qv::painter
