// `qvoo`, the object services through which other programs send a few messages to the painter's windows and bars:
// find a window's object, bring a window to the top, and let a tool of a bar spring back up.
#pragma once

#include "desktop/classes/qt_class_library.h"
#include "interfaces/window_system.h"
#include "runtime/program_table.h"

namespace qv::desktop {

class ObjectServices {
public:
    ObjectServices(WindowSystem& windows, QtClassLibrary& classes) : windows_(windows), classes_(classes) {}

    void add_entries(ProgramTable& programs);

private:
    /// Mode 1 sends to a class, named in `target`; mode 0 to an object, whose 4-byte reference `target` holds.
    void send(std::uint8_t mode, ConstBytes target, std::string_view method, Bytes argument, Bytes result);
    void release_tool(std::uint32_t bar, std::uint32_t position);

    WindowSystem& windows_;
    QtClassLibrary& classes_;
};

}  // namespace qv::desktop
