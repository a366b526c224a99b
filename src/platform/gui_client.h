// The typed way to the GUI interface `LATTIS2`, by family: `gui.windows.move(window, {40, 80})`.
// Measures are in generic units. The clients fill in the text lengths of the records that they are given.
#pragma once

#include "platform/clients/gui_controls.h"
#include "platform/clients/gui_input.h"
#include "platform/clients/gui_items.h"
#include "platform/clients/gui_notebooks.h"
#include "platform/clients/gui_resources.h"
#include "platform/clients/gui_system.h"
#include "platform/clients/gui_texts.h"
#include "platform/clients/gui_windows.h"

namespace qv {

struct GuiClient {
    explicit GuiClient(ProgramTable& programs) : caller(programs) {}
    GuiClient(const GuiClient&) = delete;
    GuiClient& operator=(const GuiClient&) = delete;

    GuiCaller caller;
    GuiSystem system{caller};
    GuiWindows windows{caller};
    GuiMenus menus{caller};
    GuiControls controls{caller};
    GuiItems items{caller};
    GuiNotebooks notebooks{caller};
    GuiResources resources{caller};
    GuiTexts texts{caller};
    GuiFonts fonts{caller};
    GuiColours colours{caller};
    GuiInput input{caller};
};

}  // namespace qv
