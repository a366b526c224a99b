#include "desktop_support/test_desktop.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "desktop/gui/adoption.h"

#ifdef __SANITIZE_ADDRESS__
/// The system's font and sound libraries never free a part of their configuration.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpulse";
}
#endif

namespace qv::test {
namespace {

/// `QV_TEST_SCREEN`, as "1280x900", stands for a screen of another size.
QSize screen_in_pixels() {
    const QStringList size = qEnvironmentVariable("QV_TEST_SCREEN").split('x');
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) return {size[0].toInt(), size[1].toInt()};
    return TestDesktop::screen_size;
}

void choose_offscreen_platform(const TemporaryDirectory& directory) {
    const QSize screen = screen_in_pixels();
    const QString screens = QString(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                                .arg(screen.width())
                                .arg(screen.height());
    const std::string file = directory.write("screens.json", screens.toStdString());
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).c_str());
    // Only Qt's own dispatcher says exactly when the program is about to wait.
    qputenv("QT_NO_GLIB", "1");
    // A developer's theme and remembered directories stay out of the tests.
    qputenv("XDG_CONFIG_HOME", "/dev/null");
    qunsetenv("QT_QPA_PLATFORMTHEME");
}

}  // namespace

QtDesktop& load_test_desktop(Library& library) {
    const TemporaryDirectory settings;
    if (!QCoreApplication::instance()) choose_offscreen_platform(settings);
    library.desktop().use(QtDesktop::create);
    return static_cast<QtDesktop&>(*library.desktop().load());
}

TestDesktop::TestDesktop() : desktop(load_test_desktop(library)) {}

GuiHandle TestDesktop::open_main_window() {
    if (!gui.system.initialise()) throw std::logic_error("The GUI interface did not start");
    bare_main_window = std::make_unique<QWidget>();
    (new QVBoxLayout(bare_main_window.get()))->setContentsMargins({});
    bare_main_window->setGeometry(20, 40, 1000, 800);
    bare_main_window->show();
    desktop.gui().events.pump();
    return desktop::adopt(desktop.gui(), *bare_main_window);
}

QWidget& TestDesktop::widget(GuiHandle object) {
    QWidget* const client = desktop::client_of(desktop.gui(), object);
    if (!client) throw std::logic_error("No object has the handle " + std::to_string(number_of(object)));
    return *client;
}

}  // namespace qv::test
