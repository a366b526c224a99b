// The whole library with the real desktop linked in, on a screen that exists only in memory.
#pragma once

#include <QApplication>
#include <QImage>

#include "desktop/qt_desktop.h"
#include "desktop_support/person.h"
#include "library/library.h"
#include "platform/gui_client.h"
#include "support/test_runtime.h"

namespace qv::test {

/// Loads the real desktop into `library`. The first to do so in a process chooses the screen in memory, of
/// `TestDesktop::screen_size`, that every test of the process shares, whichever fixture ran first.
QtDesktop& load_test_desktop(Library& library);

/// The first top-level window of type `W` that is shown, or null.
template <typename W>
W* first_shown() {
    for (QWidget* const window : QApplication::topLevelWidgets()) {
        if (auto* const shown = qobject_cast<W*>(window); shown && shown->isVisible()) return shown;
    }
    return nullptr;
}

/// Fixtures derive from this. The GUI interface is not initialised until `open_main_window` or a program does it.
struct TestDesktop : TestRuntime {
    static constexpr QSize screen_size{1280, 1024};

    TestDesktop();

    /// Initialises the interface and shows a bare main window of 1000 by 800 pixels, which the workspace will fill.
    GuiHandle open_main_window();

    /// The client area of a window, or the widget of a control. Throws for a dead handle.
    QWidget& widget(GuiHandle object);
    QImage picture_of(GuiHandle object) { return widget(object).grab().toImage(); }
    /// Where a pixel of an object's client area is on the screen.
    QPoint at(GuiHandle object, int x, int y) { return widget(object).mapToGlobal(QPoint(x, y)); }

    Library library{runtime};
    QtDesktop& desktop;
    GuiClient gui{runtime.programs};
    std::unique_ptr<QWidget> bare_main_window;
    Person person;
};

}  // namespace qv::test
