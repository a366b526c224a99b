// `QVRegisterCD`: windows whose events go to a procedure of their own. See interfaces/window_callback.h.
#pragma once

#include <map>

#include "desktop/gui/input/event_queue.h"
#include "interfaces/window_callback.h"
#include "runtime/program_table.h"

namespace qv::desktop {

class WindowCallbacks {
public:
    WindowCallbacks(ProgramTable& programs, EventQueue& events);

    void change(Registration registration, GuiHandle window, Address procedure);

private:
    void deliver(const QueuedEvent& event);

    ProgramTable& programs_;
    std::map<GuiHandle, Address> procedures_;
};

}  // namespace qv::desktop
