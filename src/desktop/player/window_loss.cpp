#include "desktop/player/window_loss.h"

#include <QCoreApplication>
#include <QTimer>

namespace qv::desktop {
namespace {

/// The start of an X event that tells of a destroyed window, as the X connection hands it to the filter.
struct DestroyNotice {
    std::uint8_t response_type;
    std::uint8_t unused;
    std::uint16_t sequence;
    std::uint32_t event_window;
    std::uint32_t window;
};
constexpr std::uint8_t destroy_notice = 17;
constexpr std::uint8_t sent_by_a_program = 0x80;

}  // namespace

WindowLoss::WindowLoss(const PlayedObjects& played, std::function<void(std::size_t window)> lost)
    : played_(played), lost_(std::move(lost)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowLoss::~WindowLoss() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
}

bool WindowLoss::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || !message) return false;
    const auto* notice = static_cast<const DestroyNotice*>(message);
    if ((notice->response_type & ~sent_by_a_program) != destroy_notice) return false;
    for (const auto& [number, window] : played_.windows()) {
        // Only a window that has a native one can have lost it; asking for the id would make one.
        if (!window || window->internalWinId() != notice->window) continue;
        // The window's close runs dialog, which must not happen inside the connection's own reading.
        QTimer::singleShot(0, window.data(), [this, number = number] { lost_(number); });
        break;
    }
    return false;
}

}  // namespace qv::desktop
