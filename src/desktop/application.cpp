/*
 * Creates the Qt application once, with a message handler in place just for the time of its
 * construction. That handler turns Qt's fatal message into one prepared line on the console and
 * ends the process.
 */
#include "desktop/application.h"

#include <array>
#include <cstdlib>

#include <QApplication>

#include "desktop/gui/core/conversions.h"
#include "desktop/product_style.h"
#include "platform/platform_messages.h"

namespace qv::desktop {
namespace {

/// Qt's message handlers take no context of their own.
const std::string* start_failure_line = nullptr;

void exit_on_fatal_message(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    StandardConsole().write_line(*start_failure_line);
    // Leaves at once, without running destructors or exit handlers while Qt is half constructed.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void start_application(Runtime& runtime) {
    if (QCoreApplication::instance()) return;

    // Qt keeps references to the count and the arguments for as long as the application lives, so
    // they must be static.
    static int argument_count = 1;
    static std::string name = "qvpaint";
    static std::array<char*, 2> arguments{name.data(), nullptr};

    const std::string no_display = platform::message_text(runtime.messages, platform::Message::no_display);
    start_failure_line = &no_display;
    const QtMessageHandler previous = qInstallMessageHandler(exit_on_fatal_message);
    new QApplication(argument_count, arguments.data());
    qInstallMessageHandler(previous);
    // The line is a local of this function, so the pointer must not outlive the call.
    start_failure_line = nullptr;

    QApplication::setApplicationName("Quovant");
    QApplication::setStyle(
        new ProductStyle(from_path(runtime.file_names.locate("$QVGDIR/icons/product").value_or(""))));
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace qv::desktop
