// Builds the parts of the desktop module and connects them.
#pragma once

#include "desktop/classes/object_services.h"
#include "desktop/classes/qt_class_library.h"
#include "desktop/font_reading.h"
#include "desktop/gui/back_end.h"
#include "desktop/gui/gui.h"
#include "desktop/gui/input/stop_watch.h"
#include "desktop/gui/input/window_callbacks.h"
#include "desktop/gui/services/qt_common_dialogs.h"
#include "desktop/gui/services/qt_window_system.h"
#include "desktop/help/help_program.h"
#include "desktop/screens/runtime/screenset_runtime.h"
#include "interfaces/desktop.h"

namespace qv {

/// A program that is entered in `programs()` also needs its name in library/platform_entries.cpp.
class QtDesktop : public Desktop {
public:
    /// Starts Qt first.
    static std::unique_ptr<QtDesktop> create(Runtime& runtime);

    ProgramTable& programs() override { return programs_; }
    WindowSystem& windows() override { return windows_; }
    CommonDialogs& dialogs() override { return dialogs_; }
    ClassLibrary& classes() override { return classes_; }
    Media* media() override;

    desktop::Gui& gui() { return gui_; }
    desktop::ScreensetRuntime& screensets() { return screensets_; }

private:
    explicit QtDesktop(Runtime& runtime);

    /// First, so that the fonts are read while the rest is built and the first windows are made.
    desktop::FontReading font_reading_;
    desktop::Gui gui_;
    desktop::BackEnd back_end_{gui_};
    desktop::QtWindowSystem windows_{gui_};
    desktop::QtCommonDialogs dialogs_{gui_};
    desktop::WindowCallbacks callbacks_{gui_.runtime.programs, gui_.events};
    desktop::HelpProgram help_{gui_};
    desktop::ScreensetRuntime screensets_{gui_};
    /// It goes before the screens do, so that their closing calls no bar control that is gone already.
    desktop::QtClassLibrary classes_{gui_};
    desktop::ObjectServices object_services_{windows_, classes_};
    std::unique_ptr<Media> media_;
    ProgramTable programs_;
    desktop::StopWatch stop_watch_{gui_.runtime.stop, [this] { screensets_.stop_test(); }};
};

}  // namespace qv
