// Where the painter spends its life: it waits for a command, or for an event on a painted window, and acts on it.
#pragma once

#include "painter/commands/mouse_handler.h"
#include "painter/files/file_commands.h"
#include "painter/files/timed_backup.h"
#include "painter/siblings/switch_editor.h"
#include "painter/workspace/surface_handler.h"

namespace qv::painter {

class MainLoop {
public:
    MainLoop(GuiClient& gui, Screens& screens, FileCommands& file_commands, MouseHandler& mouse,
             SurfaceHandler& surface, SwitchEditor& switch_editor, TimedBackup& backup, const Notices& notices,
             const Perform& perform)
        : gui_(gui),
          screens_(screens),
          file_commands_(file_commands),
          mouse_(mouse),
          surface_(surface),
          switch_editor_(switch_editor),
          backup_(backup),
          notices_(notices),
          perform_(perform) {}

    /// Until the person leaves.
    void run();

private:
    void handle(const SurfaceEvent& event);

    GuiClient& gui_;
    Screens& screens_;
    FileCommands& file_commands_;
    MouseHandler& mouse_;
    SurfaceHandler& surface_;
    SwitchEditor& switch_editor_;
    TimedBackup& backup_;
    const Notices& notices_;
    const Perform& perform_;
};

}  // namespace qv::painter
