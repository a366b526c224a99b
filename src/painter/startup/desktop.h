// Puts the painter's own windows where they were last time, and notes where they are now.
#pragma once

#include "painter/settings/desktop_layout.h"
#include "painter/siblings/definition_editors.h"
#include "platform/gui_client.h"

namespace qv::painter {

class Desktop {
public:
    Desktop(GuiClient& gui, PntDataBlock& data, const PntToolBlock& tool, const CurrentObject& current,
            const FileState& file, const DefinitionEditors& editors)
        : gui_(gui), data_(data), tool_(tool), current_(current), file_(file), editors_(editors) {}

    void restore(const DesktopLayout& layout, GuiSize screen);
    DesktopLayout capture();

private:
    void restore_main_window(const WindowPlace& place, GuiSize screen);
    WindowPlace place_of(GuiHandle window, bool shown);
    WindowPlace editor_place(const SavedWindow& saved, GuiHandle window, bool open);

    GuiClient& gui_;
    PntDataBlock& data_;
    const PntToolBlock& tool_;
    const CurrentObject& current_;
    const FileState& file_;
    const DefinitionEditors& editors_;
    /// The painter gives the main window's other digit no meaning, and writes it back as it was read.
    bool main_window_digit_ = false;
};

}  // namespace qv::painter
