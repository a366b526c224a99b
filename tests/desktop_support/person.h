// Somebody at the mouse and the keys. What they are told to do is done one step at a time, whenever the program waits:
// for an event, during tracking, or in a modal dialog.
//
//     person.drag(at(window, 40, 28), at(window, 140, 60));
//     editor.create(...);                       // waits, and so is given the drag
//
// A step that is added from inside another step comes right after that one, so `then` can work out a place late.
// When the program goes on waiting with nothing left to do, the test fails and the person presses Escape.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace qv::test {

/// Places are on the screen, in pixels.
class Person {
public:
    Person();
    /// The test fails when steps are left.
    ~Person();

    Person& then(std::function<void()> step);
    /// Does the steps now, for a test in which nothing waits: nothing that is awaited can come up then.
    void act();
    /// Goes on with the steps that follow once `ready` holds, looking again each time the program waits; the test
    /// fails, saying that it waited in vain for `what`, when it does not hold within a person's patience.
    Person& await(std::function<bool()> ready, std::string what);

    Person& move_to(QPoint place);
    Person& press(QPoint place, Qt::MouseButton button = Qt::LeftButton);
    Person& release(QPoint place, Qt::MouseButton button = Qt::LeftButton);
    Person& click(QPoint place, Qt::MouseButton button = Qt::LeftButton);
    Person& double_click(QPoint place, Qt::MouseButton button = Qt::LeftButton);
    Person& drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);
    /// For the steps that follow, until `hold({})`.
    Person& hold(Qt::KeyboardModifiers modifiers);
    /// In the active window.
    Person& type(Qt::Key key);

    /// Presses a button of the message box that is up, or that comes up, whose text is added to `messages_read`.
    Person& answer(QMessageBox::StandardButton button);
    /// Types a name into the file chooser that is up, or that comes up, and confirms it.
    Person& choose_file(const std::string& name);
    /// Whichever modal dialog is up, or comes up.
    Person& cancel_dialog();

    std::vector<std::string> messages_read;

private:
    void on_about_to_wait();
    void run_next_step();
    void look_for(const std::function<bool()>& ready, const std::string& what, QElapsedTimer since);
    void give_up();
    QWindow* window_for(QPoint place) const;

    std::deque<std::function<void()>> steps_;
    std::optional<std::size_t> insert_at_;  ///< While a step runs.
    Qt::KeyboardModifiers modifiers_;
    QPointer<QWindow> pressed_in_;
    QObject context_;
    QTimer wake_;
    QElapsedTimer idle_;
    int times_given_up_ = 0;
    bool looking_ = false;  ///< The next step looks again for what is awaited.
    bool hurried_ = false;  ///< While `act` does the steps.
};

}  // namespace qv::test
