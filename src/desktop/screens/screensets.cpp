#include "desktop/screens/screensets.h"

#include "desktop/screens/painter/painter_screenset.h"

namespace qv::desktop {

void define_screensets(ScreensetRuntime& runtime) {
    runtime.define({painter_screenset_name, painter_data_block_version, sizeof(PntDataBlock),
                    [](ScreensetRun& run) { return std::make_unique<PainterScreenset>(run); }});
}

}  // namespace qv::desktop
