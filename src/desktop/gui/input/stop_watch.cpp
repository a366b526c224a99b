#include "desktop/gui/input/stop_watch.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>

namespace qv::desktop {

StopWatch::StopWatch(StopRequest& request, std::function<void()> also) : request_(request), also_(std::move(also)) {
    if (request_.descriptor() < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(request_.descriptor(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { stop(); });
}

void StopWatch::stop() {
    request_.acknowledge();
    if (!request_.requested()) return;
    // Each dialog's own loop ends when the program is back in it; the one under it is then the next to go.
    for (QWidget* modal = QApplication::activeModalWidget(); modal;) {
        auto* const dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || !dialog->isVisible()) break;
        dialog->done(QDialog::Rejected);
        QWidget* const next = QApplication::activeModalWidget();
        modal = next == modal ? nullptr : next;
    }
    if (also_) also_();
    QAbstractEventDispatcher::instance()->wakeUp();
}

}  // namespace qv::desktop
