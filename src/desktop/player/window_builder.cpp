#include "desktop/player/window_builder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QVBoxLayout>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/drawing/text_font.h"
#include "desktop/player/object_style.h"
#include "desktop/screens/screen_room.h"
#include "interfaces/action_bar_data.h"
#include "interfaces/fem_records.h"
#include "interfaces/lat2_window_records.h"

namespace qv::desktop {
namespace {

constexpr QSize smallest_canvas{80, 40};

/// A window of the test run. Its close and its keys become events of the dialog.
class TestWindow : public QMainWindow {
public:
    TestWindow() { qApp->installEventFilter(this); }

    std::function<void()> on_close;
    std::function<bool(QKeyEvent&)> on_key;
    /// Without a frame from the window manager, the window closes on Alt+F4 itself.
    bool closes_on_its_keys = false;
    /// The page that scrolls a large window.
    const QWidget* page = nullptr;

protected:
    /// Alt with a letter that is no mnemonic belongs to the dialog, even in a field, which would type the letter; and
    /// the page would scroll by the arrow and page keys that no control has used, which the dialog hears first.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !on_key || !watched->isWidgetType()) return false;
        const auto* widget = static_cast<const QWidget*>(watched);
        if (widget->window() != this) return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        return (widget == page || alt_key_of(key)) && on_key(key);
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (on_close) on_close();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (closes_on_its_keys && event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
            close();
            return;
        }
        if (!on_key || !on_key(*event)) QMainWindow::keyPressEvent(event);
    }
};

/// A window's frame as it was painted. A dialog box keeps its style in the bits of its own kind.
struct Frame {
    bool title_bar = true;
    bool minimise_button = false;
    bool maximise_button = false;
    QFrame::Shape border = QFrame::NoFrame;
};

Frame frame_of(const ImageObject& window) {
    const std::uint32_t bits = window.record_as<ImageWindowRecord>().style;
    if (window.entry.kind == ImageObjectKind::dialog_box) {
        const auto style = Flags<DialogStyle>::from_bits(bits);
        return {.title_bar = style.has(DialogStyle::title_bar), .border = QFrame::Panel};
    }
    const auto style = WindowStyles::from_bits(bits);
    const bool thick = style.has(WindowStyle::size_border) || style.has(WindowStyle::dialog_border);
    return {.title_bar = style.has(WindowStyle::title_bar),
            .minimise_button = style.has(WindowStyle::minimise_button),
            .maximise_button = style.has(WindowStyle::maximise_button),
            .border = thick                            ? QFrame::Panel
                      : style.has(WindowStyle::border) ? QFrame::Box
                                                       : QFrame::NoFrame};
}

/// A window with a title bar has the window manager's frame, with the buttons that were painted and always a close
/// button. One without has no frame from the window manager: its own border, if it was painted with one, is drawn
/// round its client area, and Alt+F4 closes it where the window manager does not.
void give_frame(TestWindow& shown, QWidget& canvas, const Frame& frame) {
    auto* border = new QFrame;
    border->setFrameShape(frame.title_bar ? QFrame::NoFrame : frame.border);
    border->setFrameShadow(frame.border == QFrame::Panel ? QFrame::Raised : QFrame::Plain);
    auto* inside = new QVBoxLayout(border);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(&canvas);
    shown.setCentralWidget(border);
    if (!frame.title_bar) {
        shown.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        shown.closes_on_its_keys = true;
        return;
    }
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (frame.minimise_button) flags |= Qt::WindowMinimizeButtonHint;
    if (frame.maximise_button) flags |= Qt::WindowMaximizeButtonHint;
    shown.setWindowFlags(flags);
}

}  // namespace

std::optional<std::uint8_t> alt_key_of(const QKeyEvent& key) {
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != Qt::AltModifier) return std::nullopt;
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) return static_cast<std::uint8_t>('A' + key.key() - Qt::Key_A);
    if (key.key() == Qt::Key_Minus) return '-';
    if (key.key() == Qt::Key_Equal) return '=';
    return std::nullopt;
}

QPoint WindowBuilder::place_of(const ImageObject& window) const {
    const auto record = window.record_as<ImageWindowRecord>();
    return origin_ + QPoint(record.rectangle.origin.x / units_per_pixel, record.rectangle.origin.y / units_per_pixel);
}

QMainWindow& WindowBuilder::open(const ImageObject& object) {
    if (QMainWindow* known = played_.window(object.number)) return *known;
    const auto record = object.record_as<ImageWindowRecord>();

    auto* shown = new TestWindow;
    shown->setAttribute(Qt::WA_DeleteOnClose, false);
    shown->setWindowTitle(text_for_qt(as_text(slice(object.record, record.title, record.title_length))));
    shown->on_close = [this, &object] { hooks_.closed(object); };
    shown->on_key = [this, &object](QKeyEvent& key) { return hooks_.key(object, key); };
    played_.add_window(object.number, *shown);

    auto* canvas = new QWidget;
    // The window keeps its painted size where the screen has room for it, and scrolls where it has not.
    auto* page = new PageScroller(canvas);
    shown->page = page;
    give_frame(*shown, *page, frame_of(object));
    shown->centralWidget()->setObjectName(text_for_qt(object.name));
    // The painter draws with its own font, whatever the desktop's is, and so does the run: labels fit as painted.
    shown->setFont(TextFont().qt());
    apply_style(*shown, object, image_);
    add_menus(*shown, object);
    controls_.fill(*canvas, object);
    canvas->setMinimumSize(QSize(record.rectangle.width / units_per_pixel, record.rectangle.height / units_per_pixel)
                               .expandedTo(smallest_canvas));
    fit_to_screen(*shown);
    place_on_screen(*shown, place_of(object));
    return *shown;
}

void WindowBuilder::add_menus(QMainWindow& shown, const ImageObject& window) {
    const auto record = window.record_as<ImageWindowRecord>();
    if (record.action_bar == 0 || (record.style & ImageWindowRecord::has_menus) == 0) return;
    const auto items = read_action_bar(slice(window.record, record.action_bar));
    if (!items) return hooks_.report(PlayerText::menus_damaged, {window.name});

    std::vector<QMenu*> open;  // the menu of each level, as far as the items have gone
    for (std::size_t i = 0; i < items->size(); ++i) {
        const MenuItem& item = (*items)[i];
        const bool has_items = i + 1 < items->size() && (*items)[i + 1].level > item.level;
        open.resize(std::min<std::size_t>(item.level, open.size()));
        const QString text = with_mnemonic(text_for_qt(item.text));
        if (item.flags.has(MenuItemFlag::separator)) {
            if (!open.empty()) open.back()->addSeparator();
            continue;
        }

        QAction* action = nullptr;
        if (has_items) {
            QMenu* menu = open.empty() ? shown.menuBar()->addMenu(text) : open.back()->addMenu(text);
            open.push_back(menu);
            action = menu->menuAction();
        } else {
            action = open.empty() ? shown.menuBar()->addAction(text) : open.back()->addAction(text);
            if (!item.shortcut.empty()) action->setShortcut(QKeySequence(text_for_qt(item.shortcut)));
            const std::size_t procedure = item.procedure;
            QObject::connect(action, &QAction::triggered, action,
                             [this, &window, procedure] { hooks_.menu_item(window, procedure); });
        }
        action->setEnabled(!item.flags.has(MenuItemFlag::disabled));
        action->setCheckable(item.flags.has(MenuItemFlag::checkable));
        action->setChecked(item.flags.has(MenuItemFlag::checked));
        if (item.procedure != 0) played_.add_menu_item(window.number, item.procedure, *action);
    }
}

}  // namespace qv::desktop
