// While it lives, all of the program's mouse and key input goes to the queue as captured events, and no widget sees it.
#pragma once

#include <QWidget>

#include "desktop/gui/input/event_queue.h"

class QMouseEvent;

namespace qv::desktop {

class InputCapture : public QObject {
public:
    /// A press outside `surface`, when one is given, counts as Escape and goes on to what it hit. So does the closing
    /// of a window.
    InputCapture(EventQueue& events, const QWidget* surface);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void capture_mouse(const QObject& window, const QMouseEvent& event);
    bool hits_surface(const QObject& window, const QMouseEvent& event) const;
    void post(QueuedEvent event);
    void give_up();

    EventQueue& events_;
    const QWidget* surface_;
};

}  // namespace qv::desktop
