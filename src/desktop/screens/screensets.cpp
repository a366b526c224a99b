/*
 * Registers the screensets with the run-time, each as a name, a data block version, a block size
 * and a function that makes its screens. Nothing is built here: the function runs when a program
 * starts that screenset, after its version and block length have been checked.
 */
#include "desktop/screens/screensets.h"

#include "desktop/editors/data_definition_screenset.h"
#include "desktop/editors/dialog_editor_screenset.h"
#include "desktop/editors/menu_editor_screenset.h"
#include "desktop/screens/auxiliary/color_screenset.h"
#include "desktop/screens/auxiliary/option_flags_screenset.h"
#include "desktop/screens/painter/painter_screenset.h"

namespace qv::desktop {

// The painter's function keeps a reference to `classes` and uses it at each start, so `classes`
// must outlive the last start that `runtime` serves. The other functions need only the run that
// they are given.
void define_screensets(ScreensetRuntime& runtime, QtClassLibrary& classes) {
    runtime.define({painter_screenset_name, painter_data_block_version, sizeof(PntDataBlock),
                    [&](ScreensetRun& run) { return std::make_unique<PainterScreenset>(run, classes); }});
    runtime.define({color_screenset, color_data_block_version, sizeof(ColorDialogData),
                    [](ScreensetRun& run) { return std::make_unique<ColorScreenset>(run); }});
    runtime.define({option_flags_screenset, option_flags_data_block_version, sizeof(OptionFlagsData),
                    [](ScreensetRun& run) { return std::make_unique<OptionFlagsScreenset>(run); }});
    runtime.define({data_definition_screenset, data_definition_data_version, sizeof(DataDefinitionData),
                    [](ScreensetRun& run) { return std::make_unique<DataDefinitionScreenset>(run); }});
    runtime.define({dialog_editor_screenset, dialog_editor_data_version, sizeof(DialogEditorData),
                    [](ScreensetRun& run) { return std::make_unique<DialogEditorScreenset>(run); }});
    runtime.define({menu_editor_screenset, menu_editor_data_version, sizeof(MenuEditorData),
                    [](ScreensetRun& run) { return std::make_unique<MenuEditorScreenset>(run); }});
}

}  // namespace qv::desktop
