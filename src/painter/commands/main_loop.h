// Where the painter spends its life: it waits for a command, or for an event on a painted window, and acts on it.
#pragma once

#include "painter/clients/clients.h"
#include "painter/commands/mouse_handler.h"
#include "painter/core/messaging.h"
#include "painter/files/file_commands.h"
#include "painter/files/timed_backup.h"
#include "painter/siblings/switch_editor.h"
#include "painter/workspace/surface_handler.h"

namespace qv::painter {

class MainLoop {
public:
    MainLoop(Clients& clients, FileCommands& file_commands, MouseHandler& mouse, SurfaceHandler& surface,
             SwitchEditor& switch_editor, TimedBackup& backup, Messaging& messaging)
        : clients_(clients),
          file_commands_(file_commands),
          mouse_(mouse),
          surface_(surface),
          switch_editor_(switch_editor),
          backup_(backup),
          messaging_(messaging) {}

    /// Until the person leaves.
    void run();

private:
    void end_run();
    void handle(const SurfaceEvent& event);

    Clients& clients_;
    FileCommands& file_commands_;
    MouseHandler& mouse_;
    SurfaceHandler& surface_;
    SwitchEditor& switch_editor_;
    TimedBackup& backup_;
    Messaging& messaging_;
};

}  // namespace qv::painter
