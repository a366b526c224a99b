/*
 * Plays a script of mouse and key actions into a Qt program from inside its own event loop. Calls
 * such as `click` and `type` queue closures; the dispatcher's aboutToBlock signal starts a timer,
 * whose timeout runs the step at the front of the queue. A step may itself make the program wait,
 * in a modal dialog for instance, and the next step then runs nested inside it. Windows are looked
 * up when a step runs, so a script can name places in windows that do not exist yet.
 */
#include "desktop_support/person.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds patience = 3s;
/// How often a person who waits for something to come up looks again. Looking at every turn would take the processor
/// from the program that is being waited for.
constexpr std::chrono::milliseconds glance = 10ms;
constexpr int most_times_given_up = 3;

template <typename Dialog>
Dialog* modal_dialog() {
    return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

}  // namespace

Person::Person() {
    wake_.setSingleShot(true);
    // The dispatcher must exist before a Person is made. `context_` is the receiver because Person
    // is no QObject: its destruction cuts the connection to `this`.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &context_,
                     [this] { on_about_to_wait(); });
    wake_.callOnTimeout([this] { run_next_step(); });
}

Person::~Person() {
    EXPECT_EQ(steps_.size(), 0u) << "The program never waited for the last steps of the script";
    // Qt remembers the buttons for the next test.
    if (pressed_in_) QTest::mouseRelease(pressed_in_, Qt::LeftButton);
}

Person& Person::then(std::function<void()> step) {
    // Inside a step, additions go to the front in the order they are made: with A and B queued,
    // adding x and then y gives x, y, A, B. A nested wait may have used up steps meanwhile, so the
    // place is cut to the queue's length.
    const std::size_t place = insert_at_ ? (*insert_at_)++ : steps_.size();
    steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(std::min(place, steps_.size())), std::move(step));
    return *this;
}

void Person::act() {
    const bool outer = std::exchange(hurried_, true);
    while (!steps_.empty()) run_next_step();
    hurried_ = outer;
}

Person& Person::await(std::function<bool()> ready, std::string what) {
    return then([this, ready = std::move(ready), what = std::move(what)] { look_for(ready, what, {}); });
}

/// The program may wait for other things first, such as another process, and each of those waits is a turn.
void Person::look_for(const std::function<bool()>& ready, const std::string& what, QElapsedTimer since) {
    if (ready()) return;
    // Starts at the first look that fails and is handed on to each later one, so the patience
    // covers the whole wait. A failure does not stop the script: the steps behind it still run.
    if (!since.isValid()) since.start();
    if (hurried_ || since.hasExpired(patience.count())) {
        ADD_FAILURE() << "Waited in vain for " << what;
        return;
    }
    // Ahead of the steps that were to follow this one.
    then([this, ready, what, since] { look_for(ready, what, since); });
    // Must be set in here, since `run_next_step` clears it just before the step; the next look
    // then comes after 10 ms instead of at once.
    looking_ = true;
}

Person& Person::move_to(QPoint place) {
    return then([this, place] {
        if (QWindow* const window = window_for(place)) {
            QTest::mouseEvent(QTest::MouseMove, window, Qt::NoButton, modifiers_, window->mapFromGlobal(place));
        }
    });
}

Person& Person::press(QPoint place, Qt::MouseButton button) {
    return move_to(place).then([this, place, button] {
        pressed_in_ = window_for(place);
        if (pressed_in_) QTest::mousePress(pressed_in_, button, modifiers_, pressed_in_->mapFromGlobal(place));
    });
}

Person& Person::release(QPoint place, Qt::MouseButton button) {
    return then([this, place, button] {
        QWindow* const window = window_for(place);
        // Cleared after the lookup, which relies on it to find the window that has the drag, and
        // before the event, whose handling may wait and so run further steps.
        pressed_in_ = nullptr;
        if (window) QTest::mouseRelease(window, button, modifiers_, window->mapFromGlobal(place));
    });
}

/// One step, because tracking may end at the press, after which the program need not wait again.
Person& Person::click(QPoint place, Qt::MouseButton button) {
    return move_to(place).then([this, place, button] {
        if (QWindow* const window = window_for(place)) {
            QTest::mouseClick(window, button, modifiers_, window->mapFromGlobal(place));
        }
    });
}

Person& Person::double_click(QPoint place, Qt::MouseButton button) {
    return move_to(place).then([this, place, button] {
        if (QWindow* const window = window_for(place)) {
            QTest::mouseDClick(window, button, modifiers_, window->mapFromGlobal(place));
        }
    });
}

Person& Person::drag(QPoint from, QPoint to, Qt::MouseButton button) {
    // Five steps, each with a turn of its own. From (40, 28) to (140, 60) the pointer passes (90,
    // 44) on its way.
    return press(from, button).move_to((from + to) / 2).move_to(to).release(to, button);
}

Person& Person::hold(Qt::KeyboardModifiers modifiers) {
    return then([this, modifiers] { modifiers_ = modifiers; });
}

Person& Person::type(Qt::Key key) {
    return then([this, key] {
        QWindow* const window = QGuiApplication::focusWindow();
        ASSERT_TRUE(window) << "No window is active";
        QTest::keyClick(window, key, modifiers_);
    });
}

Person& Person::answer(QMessageBox::StandardButton button) {
    await([] { return modal_dialog<QMessageBox>() != nullptr; }, "a message box");
    return then([this, button] {
        auto* const box = modal_dialog<QMessageBox>();
        if (!box) return;
        messages_read.push_back(box->text().toStdString());
        ASSERT_TRUE(box->button(button)) << "No such button under: " << messages_read.back();
        box->button(button)->click();
    });
}

Person& Person::choose_file(const std::string& name) {
    await([] { return modal_dialog<QFileDialog>() != nullptr; }, "a file chooser");
    return then([name] {
        auto* const chooser = modal_dialog<QFileDialog>();
        if (!chooser) return;
        chooser->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(name));
        // QFileDialog declares `accept` protected, so the call goes through QDialog; being
        // virtual, it still runs the file dialog's version.
        static_cast<QDialog*>(chooser)->accept();
    });
}

Person& Person::cancel_dialog() {
    await([] { return modal_dialog<QDialog>() != nullptr; }, "a modal dialog");
    return then([] {
        if (auto* const dialog = modal_dialog<QDialog>()) dialog->reject();
    });
}

void Person::on_about_to_wait() {
    if (!idle_.isValid()) idle_.start();
    // With no steps left the timer still fires after 100 ms, so that the loop turns and comes back
    // here to measure the idle time. `give_up` may queue steps, which is why the next line looks
    // at the queue again.
    if (steps_.empty() && idle_.hasExpired(patience.count())) give_up();
    wake_.start(steps_.empty() ? 100ms : looking_ ? glance : 0ms);
}

void Person::run_next_step() {
    if (steps_.empty()) return;
    // Moved out of the queue, because the step may add to it or let others run while it is still
    // executing.
    const std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    idle_.invalidate();
    wake_.stop();
    looking_ = false;

    const std::optional<std::size_t> outer = std::exchange(insert_at_, 0);
    step();
    insert_at_ = outer;
}

void Person::give_up() {
    const auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ADD_FAILURE() << "The program waits, and the script has ended. " << (box ? box->text().toStdString() : "");
    // Three times a way out is queued; the fourth time ends the process. `_Exit` need not flush
    // open streams, hence the call before it.
    if (++times_given_up_ > most_times_given_up) {
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }
    QApplication::activeModalWidget() ? cancel_dialog() : type(Qt::Key_Escape);
}

/// A drag stays with the window in which it began. Over no window, a grab gets the mouse: then any window will do.
QWindow* Person::window_for(QPoint place) const {
    if (pressed_in_) return pressed_in_;
    const auto stays_put = [](const QWindow* window) {
        return window && window->isVisible() && window->type() != Qt::ToolTip;
    };
    if (QWindow* const window = QGuiApplication::topLevelAt(place); stays_put(window)) return window;
    for (QWindow* const window : QGuiApplication::topLevelWindows()) {
        if (stays_put(window)) return window;
    }
    ADD_FAILURE() << "No window is on the screen";
    return nullptr;
}

}  // namespace qv::test
