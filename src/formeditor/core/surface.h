// The design surface: the services and the little state that all features of the form editor share.
#pragma once

#include "formeditor/core/control_table.h"
#include "formeditor/core/current.h"
#include "formeditor/core/default_names.h"
#include "formeditor/core/default_sizes.h"
#include "formeditor/core/design_marks.h"
#include "formeditor/core/fonts.h"
#include "formeditor/core/tracker.h"
#include "formeditor/core/window_records.h"

namespace qv::formeditor {

struct Surface {
    Surface(Runtime& services, Loadable<Store>& store_program) : runtime(services), store(store_program) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    Runtime& runtime;
    StoreClient store;
    GuiClient gui{runtime.programs};
    DesignMarks marks{gui, runtime};
    Grid grid;
    Workspace workspace{gui};
    Fonts fonts{gui, store};
    DefaultSizes sizes;
    DefaultNames names{store};
    Tracker tracker{gui, grid};
    ControlTable controls{store};
    WindowRecords windows{store, gui, workspace};
    Current current;

    std::uint32_t instance = 0;  ///< The caller's, of the GUI interface.
    /// As the caller of this call wishes: whether an ActiveX control's container is built with the control in it.
    bool live_activex = false;
};

}  // namespace qv::formeditor
