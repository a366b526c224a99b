// The platform services, and their names in the table of programs. docs/library.md gives their blocks.
#pragma once

#include "platform/desktop_loader.h"
#include "platform/entry/lattis2.h"
#include "runtime/loadable.h"

namespace qv {

class PlatformPrograms {
public:
    explicit PlatformPrograms(Runtime& runtime);

    DesktopLoader& desktop() { return desktop_; }

private:
    void add_gui_entries();

    Runtime& runtime_;
    DesktopLoader desktop_{runtime_};
    Loadable<Lattis2> lattis2_{runtime_};
};

}  // namespace qv
