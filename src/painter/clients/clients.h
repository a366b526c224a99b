// The programs behind the design surface: the GUI interface, the painter's own screens, the form editor, the
// screenset's database, and the mouse pointer over them.
#pragma once

#include "painter/clients/database_client.h"
#include "painter/clients/form_editor_client.h"
#include "painter/clients/pointer.h"
#include "painter/clients/screens.h"
#include "platform/gui_client.h"

namespace qv::painter {

struct Clients {
    GuiClient& gui;
    Screens& screens;
    FormEditorClient& editor;
    DatabaseClient& database;
    Pointer& pointer;
};

}  // namespace qv::painter
