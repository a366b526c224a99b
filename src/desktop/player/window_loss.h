// Notices a played window that vanished from the screen without being closed: on X, another program can destroy a
// window outright, and the window then never hears of a close. The run takes such a loss as the window's close, so
// that it does not wait for ever for a window that nobody can see.
#pragma once

#include <functional>

#include <QAbstractNativeEventFilter>

#include "desktop/player/played_objects.h"

namespace qv::desktop {

class WindowLoss : public QAbstractNativeEventFilter {
public:
    /// Listens while it exists.
    WindowLoss(const PlayedObjects& played, std::function<void(std::size_t window)> lost);
    WindowLoss(const WindowLoss&) = delete;
    WindowLoss& operator=(const WindowLoss&) = delete;
    ~WindowLoss() override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    const PlayedObjects& played_;
    std::function<void(std::size_t)> lost_;
};

}  // namespace qv::desktop
