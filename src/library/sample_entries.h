// The painter of common-control samples, and its names in the table of programs.
#pragma once

#include "controls/samples/sample_painter.h"
#include "runtime/loadable.h"

namespace qv {

class SamplePrograms {
public:
    SamplePrograms(Runtime& runtime, DesktopLoader& desktop);

private:
    Loadable<SamplePainter> painter_;
};

}  // namespace qv
