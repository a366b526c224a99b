#include "painting.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include "database/client/control_client.h"
#include "database/client/window_client.h"
#include "runtime/whole_files.h"

namespace qv::test {
namespace {

/// Without its mnemonic, its key and the dots that promise a dialog.
std::string words_of(const QAction& action) {
    if (action.isSeparator()) return "-";
    QString text = action.text().section('\t', 0, 0).remove("...").remove(QChar(0x2026));
    for (qsizetype i = 0; (i = text.indexOf('&', i)) >= 0; ++i) text.remove(i, 1);
    return text.toStdString();
}

QAction* find_action(const QList<QAction*>& actions, const std::string& words) {
    for (QAction* const action : actions) {
        if (action->isVisible() && equal_ignoring_case(words_of(*action), words)) return action;
    }
    for (QAction* const action : actions) {
        QAction* const inner = action->menu() ? find_action(action->menu()->actions(), words) : nullptr;
        if (inner) return inner;
    }
    return nullptr;
}

QList<QAction*> actions_of(QMainWindow& window, const std::string& menu) {
    const QAction* const found = find_action(window.menuBar()->actions(), menu);
    if (!found || !found->menu()) throw std::logic_error("There is no menu " + menu);
    Q_EMIT found->menu()->aboutToShow();
    return found->menu()->actions();
}

QMainWindow* find_main_window() {
    for (QWidget* const window : QApplication::topLevelWidgets()) {
        auto* const main = qobject_cast<QMainWindow*>(window);
        if (main && main->windowTitle().startsWith("Quovant - ")) return main;
    }
    return nullptr;
}

QWidget* front_dialog_of_painter() {
    if (QWidget* const modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* const window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(window) && window->isVisible()) return window;
    }
    return nullptr;
}

}  // namespace

void expect_within_screen(const QWidget& window) {
    const QRect room = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << window.windowTitle().toStdString() << ": " << testing::PrintToString(frame)
                                      << " on a screen of " << testing::PrintToString(room);
    for (const QDialogButtonBox* const box : window.findChildren<QDialogButtonBox*>()) {
        for (const QAbstractButton* const button : box->buttons()) {
            const QRect place(button->mapToGlobal(QPoint()), button->size());
            EXPECT_TRUE(button->isVisible() && room.contains(place) && window.geometry().contains(place))
                << window.windowTitle().toStdString() << ": " << button->text().toStdString() << " at "
                << testing::PrintToString(place);
        }
    }
}

void Painting::TearDown() {
    for (int tries = 0; running() && tries < 10; ++tries) {
        if (auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            const bool asks_to_save = box->button(QMessageBox::No) != nullptr;
            EXPECT_TRUE(asks_to_save) << "Nobody has read: " << box->text().toStdString();
            asks_to_save ? void(answer(QMessageBox::No)) : cancel_dialog();
        } else if (dialog_is_up() && !QApplication::activeModalWidget()) {
            // One that lets the painter go on may still be about to go while the painter waits for another program;
            // one that stays cannot be cancelled.
            person.await([this] { return QApplication::activeModalWidget() || !dialog_is_up(); }, "a modal dialog");
            settle();
            if (dialog_is_up() && !QApplication::activeModalWidget()) break;
        } else if (dialog_is_up()) {
            cancel_dialog();
        } else if (!find_main_window()) {
            // With its main window gone, the painter is still ending, and may be waiting for another program.
            person.await([this] { return !running(); }, "the painter to end");
            settle();
            if (running()) break;
        } else {
            if (tries > 0) type(Qt::Key_Escape);
            main_window().close();
            settle();
        }
    }
    EXPECT_FALSE(running());
    EXPECT_EQ(runtime.heaps.open_count(), 0U);
}

void Painting::configure(const std::string& key, const std::string& value) {
    options_ += key + '\t' + value + '\n';
    const auto shipped = read_file(files, *runtime.file_names.locate("$QVGDIR/qv.cfg"));
    directory.write("qv.cfg", std::string(as_text(*shipped)) + "[QVDEFN-EN]\n" + options_);
}

void Painting::start(const Names& arguments) {
    outcome_.reset();
    painter_ = std::make_unique<Fibre>([this, arguments] {
        outcome_ = library.painter()->run(arguments);
        // What the person was about to do finds no painter, and must not wait for one.
        person.act();
    });
    settle();
}

void Painting::settle() {
    if (!running()) return person.act();
    // A few idle turns let layouts and timers of no length catch up, and the painter with them.
    for (int turn = 0; turn < 3; ++turn) person.then([] {});
    person.then([this] {
        if (running()) painter_->pause();
    });
    painter_->resume();
}

void Painting::choose(const std::string& menu, const std::string& item) {
    QAction* const action = find_action(actions_of(main_window(), menu), item);
    if (!action || !action->isEnabled()) throw std::logic_error(menu + " does not offer " + item);
    action->trigger();
    settle();
}

/// Qt learns of the key from the window that has the keyboard, as it does when a person presses it.
void Painting::choose_holding_control(const std::string& menu, const std::string& item) {
    QWindow* const keyboard = main_window().windowHandle();
    QTest::keyPress(keyboard, Qt::Key_Control, Qt::ControlModifier);
    choose(menu, item);
    QTest::keyRelease(keyboard, Qt::Key_Control, Qt::NoModifier);
    settle();
}

std::string Painting::answer(QMessageBox::StandardButton button) {
    const std::size_t read = person.messages_read.size();
    person.answer(button);
    settle();
    return person.messages_read.size() > read ? person.messages_read[read] : "";
}

void Painting::choose_file(const std::string& name) {
    person.choose_file(name);
    settle();
}

void Painting::cancel_dialog() {
    person.cancel_dialog();
    settle();
}

void Painting::save_as(const std::string& name) {
    choose("File", "Save As");
    choose_file(name);
}

std::string Painting::fail_to_save_as(const std::string& name) {
    const std::string locked = directory / "locked";
    std::filesystem::create_directories(locked);
    files.fail_when([&](std::string_view operation, const std::string& path) {
        return operation == "open" && path.starts_with(locked) ? FileStatus::denied : FileStatus::ok;
    });
    save_as(locked + "/" + name);
    const std::string said = answer(QMessageBox::Ok);
    files.mend();
    return said;
}

void Painting::open(const std::string& name) {
    choose("File", "Open");
    choose_file(name);
}

void Painting::draw_window(const QRect& bounds, const std::string& item) {
    choose("Create", item);
    person.drag(in_workspace(bounds.topLeft()),
                in_workspace(bounds.topLeft() + QPoint(bounds.width(), bounds.height())));
    settle();
}

void Painting::draw(const std::string& item, const std::string& window, QPoint place, QSize size) {
    choose("Create", item);
    const QPoint corner = at(handle_of(window), place.x(), place.y());
    size.isValid() ? person.drag(corner, corner + QPoint(size.width(), size.height())) : person.click(corner);
    settle();
}

void Painting::click(const std::string& object, QPoint place, Qt::MouseButton button) {
    person.click(at(handle_of(object), place.x(), place.y()), button);
    settle();
}

void Painting::drag(const std::string& object, QPoint from, QPoint by, Qt::MouseButton button) {
    const QPoint start = at(handle_of(object), from.x(), from.y());
    person.drag(start, start + by, button);
    settle();
}

void Painting::type(Qt::Key key) {
    person.type(key);
    settle();
}

QMainWindow& Painting::main_window() {
    if (QMainWindow* const main = find_main_window()) return *main;
    throw std::logic_error("The painter has no main window");
}

std::string Painting::title() {
    return main_window().windowTitle().remove("[*]").toStdString();
}

std::string Painting::status() {
    const QStatusBar& bar = *main_window().statusBar();
    QString text = bar.currentMessage();
    for (const QLabel* const label : bar.findChildren<QLabel*>()) text += " | " + label->text();
    return text.toStdString();
}

Names Painting::items_of(const std::string& menu) {
    Names items;
    for (const QAction* const action : actions_of(main_window(), menu)) {
        if (action->isVisible()) items.push_back(words_of(*action));
    }
    return items;
}

QWidget* Painting::front_dialog() const {
    return front_dialog_of_painter();
}

template <typename Found>
Found* Painting::awaited(Found* (*find)(), const std::string& what) {
    if (Found* const found = find()) return found;
    person.await([find] { return find() != nullptr; }, what);
    settle();
    return find();
}

QWidget* Painting::awaited_dialog() {
    return awaited<QWidget>([] { return front_dialog_of_painter(); }, "a dialog");
}

QMessageBox* Painting::awaited_message_box() {
    return awaited<QMessageBox>(
        [] {
            if (auto* const modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return modal;
            return first_shown<QMessageBox>();
        },
        "a message box");
}

QWidget* Painting::shown_window(const QString& title) {
    for (QWidget* const window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle().startsWith(title)) return window;
    }
    return nullptr;
}

QWidget* Painting::type_in_editor(const QString& title, const QString& text) {
    QWidget* const editor = shown_window(title);
    auto* const typed = editor ? editor->findChild<QPlainTextEdit*>("text") : nullptr;
    EXPECT_NE(typed, nullptr) << title.toStdString() << " is not shown";
    if (!typed) return nullptr;
    typed->selectAll();
    typed->insertPlainText(text);
    return editor;
}

void Painting::click_button(QWidget& window, const QString& label) {
    for (auto* const button : window.findChildren<QPushButton*>()) {
        if (button->text().remove('&') == label) return button->click();
    }
    ADD_FAILURE() << window.windowTitle().toStdString() << " has no button " << label.toStdString();
}

std::string Painting::help_page() {
    const QWidget* const help = help_window();
    const auto* const pages = help ? help->findChild<QListWidget*>() : nullptr;
    return pages && pages->currentItem() ? pages->currentItem()->text().toStdString() : std::string();
}

bool Painting::dialog_is_up() const {
    return front_dialog() != nullptr;
}

GuiHandle Painting::handle_of(const std::string& name) {
    if (const auto window = WindowClient(library.database()).find(name)) return GuiHandle{window->block.window.value()};
    return GuiHandle{ControlClient(library.database()).find_anywhere(name).value_or({}).window.value()};
}

QRect Painting::bounds_of(const std::string& name) {
    const GuiRect units = gui.windows.read(handle_of(name)).value_or({}).bounds.rect();
    return {units.x / units_per_pixel, units.y / units_per_pixel, units.width / units_per_pixel,
            units.height / units_per_pixel};
}

QPoint Painting::in_workspace(QPoint place) {
    return main_window().centralWidget()->mapToGlobal(place);
}

}  // namespace qv::test
