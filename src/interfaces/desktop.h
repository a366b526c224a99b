// What the desktop module offers the library. The module is loaded when the first window is wanted.
#pragma once

#include "interfaces/class_library.h"
#include "interfaces/common_dialogs.h"
#include "interfaces/media.h"
#include "interfaces/window_system.h"

namespace qv {

class ProgramTable;

class Desktop {
public:
    virtual ~Desktop() = default;

    /// The programs that live in the module, such as the GUI back end `LAT2NT`.
    virtual ProgramTable& programs() = 0;
    virtual WindowSystem& windows() = 0;
    virtual CommonDialogs& dialogs() = 0;
    virtual ClassLibrary& classes() = 0;
    /// Null when the machine cannot play anything.
    virtual Media* media() = 0;
};

}  // namespace qv
