// Has a window's events sent to an entry for as long as this lives.
#pragma once

#include "interfaces/gui_handle.h"
#include "interfaces/window_callback.h"
#include "runtime/program_table.h"

namespace qv::help {

// Adding and removing send the same window and the same entry address, which is looked up once on
// construction. The program table is held by reference and called again from the destructor, so it
// must outlive this object.
class WindowCallback {
public:
    WindowCallback(ProgramTable& programs, GuiHandle window, std::string_view entry_name)
        : programs_(programs), window_(window), procedure_(programs.address_of(entry_name)) {
        send(Registration::add);
    }
    ~WindowCallback() { send(Registration::remove); }
    // A copy would send a second removal for one registration.
    WindowCallback(const WindowCallback&) = delete;
    WindowCallback& operator=(const WindowCallback&) = delete;

private:
    void send(Registration registration) {
        programs_.call(register_callback_program, {bytes_of(registration), bytes_of(window_), bytes_of(procedure_)});
    }

    ProgramTable& programs_;
    Native<GuiHandle> window_;
    Native<Address> procedure_;
};

}  // namespace qv::help
