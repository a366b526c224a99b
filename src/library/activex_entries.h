// The support of embedded controls, and its names in the table of programs.
#pragma once

#include "controls/activex/activex_support.h"
#include "controls/activex/property_viewer.h"
#include "runtime/loadable.h"

namespace qv {

class ActivexPrograms {
public:
    ActivexPrograms(Runtime& runtime, DesktopLoader& desktop);

private:
    Loadable<ActivexSupport> support_;
    Loadable<PropertyViewer> viewer_;
};

}  // namespace qv
