#include "desktop/screens/main_window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "desktop/gui/adoption.h"
#include "desktop/gui/core/gui_object.h"
#include "desktop/gui/input/input_events.h"
#include "desktop/screens/painter/screen_text.h"
#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/requests.h"

namespace qv::desktop {
namespace {

constexpr QSize usual_size{1200, 800};
constexpr double largest_share_of_screen = 0.9;
constexpr QSize smallest_workspace{320, 200};

}  // namespace

MainWindow::MainWindow(ScreensetRun& run)
    : run_(run),
      data_(run.data_as<PntDataBlock>()),
      area_(new QWidget),
      handle_(adopt(run.gui, *this)),
      portable_(portable_mode(run.gui.runtime.environment)) {
    setWindowTitle(screen_text(run.gui, ScreenText::product));
    // The View menu shows and hides the bars, so that the painter hears of it.
    setContextMenuPolicy(Qt::NoContextMenu);

    (new QVBoxLayout(area_))->setContentsMargins({});
    area_->setMinimumSize(smallest_workspace);
    area_->installEventFilter(this);
    setCentralWidget(area_);
    data_[pnt::main_window] = handle_;
    data_[pnt::workspace_area] = adopt(run.gui, *area_);

    run.procedures.add(procedure::update_titlebar, [this] { setWindowTitle(from_message(data_[pnt::title].view())); });
    for (const Procedure leaving : {procedure::unshow_main, procedure::slash_t_dialog}) {
        run.procedures.add(leaving, [this] { hide(); });
    }
    run.procedures.add(procedure::pnt_show, [this] {
        show();
        raise();
        activateWindow();
    });
    take_back_keys_left_behind();
}

/// When a dialog, or a window that stands beside the painter and borrows its keys, goes while it has the keys, as an
/// editor's does once it hands back, the keys come back here, where no window manager passes them on; or to the
/// window beside this one that the dialog stood over, as a question asked from the list of windows does.
void MainWindow::take_back_keys_left_behind() {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        if (!now) {
            if (had_keys_ && !had_keys_->isVisible()) take_back_keys();
            return;
        }
        disconnect(keys_gone_);
        had_keys_ = nullptr;
        const auto hands_back = [this, now](const QWidget* window) {
            if (window == this || window->windowHandle() != now) return false;
            return window->isModal() ||
                   std::ranges::any_of(window->actions(), [this](const QAction* key) { return key->parent() == this; });
        };
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto handing_back = std::ranges::find_if(windows, hands_back);
        if (handing_back == windows.end()) return;
        had_keys_ = now;
        const QWidget* const over = (*handing_back)->parentWidget();
        keys_back_to_ = over && over->window() != this ? over->window() : nullptr;
        keys_gone_ = connect(now, &QObject::destroyed, this, [this] { take_back_keys(); });
    });
}

void MainWindow::take_back_keys() {
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || QApplication::activeWindow() || QApplication::activeModalWidget()) return;
        QWidget* const back_to = keys_back_to_ && keys_back_to_->isVisible() ? keys_back_to_.data() : this;
        back_to->activateWindow();
    });
}

std::optional<QPoint> MainWindow::painted_origin() const {
    const QLayoutItem* const filling = area_->isHidden() ? nullptr : area_->layout()->itemAt(0);
    const GuiObject* const workspace = filling ? run_.gui.objects.around(filling->widget()) : nullptr;
    if (!workspace) return std::nullopt;
    return workspace->client().mapToGlobal(QPoint());
}

QWidget* MainWindow::design_surface() const {
    const QLayoutItem* const filling = area_->isHidden() ? nullptr : area_->layout()->itemAt(0);
    return filling ? filling->widget() : nullptr;
}

void MainWindow::open() {
    resize(usual_size.boundedTo(screen()->availableSize() * largest_share_of_screen));
    follow_desktop_mode();
    show();
}

void MainWindow::come_forward() {
    if (!isVisible() || QApplication::activeModalWidget()) return;
    raise();
    activateWindow();
}

/// In desktop mode the main window shrinks to its bars, unless screensets are to be portable: then it stays as it is,
/// and only the workspace in it goes.
void MainWindow::follow_desktop_mode() {
    const bool bars_only = data_[pnt::desktop_mode] && !portable_;
    if (bars_only != area_->isHidden()) {
        if (bars_only) {
            if (isMaximized()) showNormal();
            height_with_workspace_ = height();
        }
        area_->setHidden(bars_only);
        setMaximumHeight(QWIDGETSIZE_MAX);
        if (!bars_only) resize(width(), height_with_workspace_);
    }
    if (!bars_only) return;
    layout()->activate();
    setMaximumHeight(minimumSizeHint().height());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize) report_size();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) report_size();
    QMainWindow::changeEvent(event);
}

/// The painter may have a question first. The window goes when the run-time is ended.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    run_.post([this](PntEventBlock&) {
        data_[pnt::command] = Command::main_window_closed;
        return Reply::to_program;
    });
}

void MainWindow::report_size() {
    run_.post([this](PntEventBlock& event) {
        const WindowState shown = isMaximized() ? WindowState::maximised : WindowState::restored;
        const GuiSize size = to_units(area_->size());
        event.window = event.object = handle_;
        event.record = window_event(handle_, WindowChange::sized, size.width, size.height,
                                    isMinimized() ? WindowState::minimised : shown)
                           .record;
        data_[pnt::command] = Command::main_window_sized;
        return Reply::to_program;
    });
}

}  // namespace qv::desktop
