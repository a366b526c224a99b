// What the run-time reports about the system it runs on. Programs choose features by these answers, and a screenset
// records them when it is saved. File names follow Linux whatever is reported here.
#pragma once

#include "interfaces/os_description.h"

namespace qv {

/// The defaults are the product's answers, which turn on every feature that it has. Tests change them to reach the
/// other branches.
struct SystemInfo {
    OsDescription os;
    bool graphical_session = true;
    bool dynamic_memory = true;  ///< Recent files and dynamic menus depend on it.

    bool is_windows() const { return os.type == OsType::windows || os.type == OsType::windows_32_bit; }
    bool is_os2() const { return os.type == OsType::os2 || os.type == OsType::os2_32_bit; }
    bool is_unix() const { return os.type == OsType::unix_system || os.type == OsType::unix_variant; }
};

}  // namespace qv
