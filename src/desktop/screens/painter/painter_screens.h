// What every screen of the painter's screenset is built on.
#pragma once

#include "desktop/classes/qt_class_library.h"
#include "desktop/screens/main_window/main_window.h"
#include "desktop/screens/painter/actions.h"

namespace qv::desktop {

/// A window, or a part of the main window, with the procedures that serve it. It adds those in its constructor.
class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    /// The painter is about to wait: time to catch up with the data block.
    virtual void refresh() {}
    /// Something in the queue that is not a `Request`. Nothing when it is not this screen's.
    virtual std::optional<Reply> take(const QueuedEvent& /*queued*/) { return std::nullopt; }
};

struct PainterScreens {
    PainterScreens(ScreensetRun& started, QtClassLibrary& library) : run(started), classes(library) {}

    ScreensetRun& run;
    QtClassLibrary& classes;
    Gui& gui = run.gui;
    Procedures& procedures = run.procedures;
    PntDataBlock& data = run.data_as<PntDataBlock>();
    MainWindow window{run};
    Actions actions{run, window};
};

}  // namespace qv::desktop
