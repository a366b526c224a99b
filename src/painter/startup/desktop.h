// Puts the painter's own windows where they were last time, and notes where they are now.
#pragma once

#include "painter/core/document.h"
#include "painter/settings/desktop_layout.h"
#include "painter/siblings/definition_editors.h"
#include "platform/gui_client.h"

namespace qv::painter {

class Desktop {
public:
    Desktop(GuiClient& gui, Document& document, const CurrentObject& current, const DefinitionEditors& editors)
        : gui_(gui), document_(document), current_(current), editors_(editors) {}

    void restore(const DesktopLayout& layout, GuiSize screen);
    DesktopLayout capture();

private:
    void restore_main_window(const WindowPlace& place, GuiSize screen);
    WindowPlace place_of(GuiHandle window, std::uint16_t shown);
    WindowPlace editor_place(const SavedWindow& saved, GuiHandle window, bool open);

    GuiClient& gui_;
    Document& document_;
    const CurrentObject& current_;
    const DefinitionEditors& editors_;
    /// The painter gives the main window's other digit no meaning, and writes it back as it was read.
    std::uint16_t main_window_digit_ = 0;
    /// Nor the palette's digit.
    std::uint16_t palette_digit_ = 0;
};

}  // namespace qv::painter
