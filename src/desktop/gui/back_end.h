// `LAT2NT`, the back end of the GUI interface, and the event pump that the entry layer runs in class-library mode.
#pragma once

#include "desktop/gui/core/function_table.h"

namespace qv::desktop {

class BackEnd {
public:
    explicit BackEnd(Gui& gui);

    void add_entries(ProgramTable& programs);

private:
    Gui& gui_;
    FunctionTable functions_;
};

}  // namespace qv::desktop
