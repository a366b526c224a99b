// Somebody who does anything at all, for a long time: creating, selecting, moving, sizing, amending, deleting,
// copying, pasting and undoing, in a random order. After each save the reopened screenset must export the same text
// as the one that was saved. QV_RANDOM_SEED and QV_RANDOM_ACTIONS choose the run; a failure names the seed and the
// last actions, so that the same run can be repeated; QV_RANDOM_TRACE writes each action and the status line to
// standard error.
#include <random>

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "database/client/field_client.h"
#include "database/client/window_client.h"
#include "dialog_driver.h"

namespace qv::test {
namespace {

unsigned from_environment(const char* name, unsigned otherwise) {
    const char* const value = std::getenv(name);
    return value && *value ? static_cast<unsigned>(std::stoul(value)) : otherwise;
}

/// The items of a menu and of the menus within it, without their mnemonics and dots.
void add_items(QMenu& menu, Names& items) {
    Q_EMIT menu.aboutToShow();
    for (const QAction* const action : menu.actions()) {
        if (action->menu()) {
            add_items(*action->menu(), items);
        } else if (!action->isSeparator() && action->isVisible()) {
            items.push_back(action->text().section('\t', 0, 0).remove('&').remove("...").toStdString());
        }
    }
}

class RandomActions : public Painting {
public:
    void run(unsigned seed, unsigned actions) {
        random_.seed(seed);
        start();
        // A data block gives the controls that need one a master field to choose.
        FieldClient fields(library.database());
        ASSERT_TRUE(fields.add({FieldType::signed_numeric, 7, 2}, "AMOUNT"));
        ASSERT_TRUE(fields.add({FieldType::alphanumeric, 30}, "REMARKS"));
        ASSERT_TRUE(fields.add({FieldType::object_reference, 4}, "WIDGET"));
        create_items_ = control_items();
        arrange_items_ = arrangements();
        for (unsigned done = 0; done < actions && !HasFatalFailure() && !HasNonfatalFailure(); ++done) {
            act();
            tidy_up();
            if (!running()) {
                ADD_FAILURE() << "The painter has ended, " << (succeeded() ? "as asked" : "with a failure");
                break;
            }
            if (std::getenv("QV_RANDOM_TRACE")) std::fprintf(stderr, "    [%s]\n", status().c_str());
        }
        if (HasFailure()) ADD_FAILURE() << "Seed " << seed << "; the last actions:\n" << last_actions();
    }

    unsigned saves = 0;

private:
    using Action = void (RandomActions::*)();

    void act() {
        static constexpr std::pair<int, Action> actions[] = {
            {10, &RandomActions::create_window},
            {30, &RandomActions::create_control},
            {14, &RandomActions::select},
            {12, &RandomActions::move},
            {8, &RandomActions::size},
            {8, &RandomActions::amend},
            {6, &RandomActions::arrange},
            {5, &RandomActions::remove},
            {6, &RandomActions::copy_and_paste},
            {6, &RandomActions::undo},
            {3, &RandomActions::save_and_reopen},
        };
        int total = 0;
        for (const auto& [weight, action] : actions) total += weight;
        int pick = number(0, total - 1);
        for (const auto& [weight, action] : actions) {
            if ((pick -= weight) < 0) {
                try {
                    (this->*action)();
                } catch (const std::logic_error& refused) {
                    // A menu item that is not offered now, which is what a person finds too.
                    note(std::string("  (") + refused.what() + ")");
                }
                return;
            }
        }
    }

    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(int percent) { return number(1, 100) <= percent; }

    /// The items of the Create menu that draw a control in a window; windows are drawn apart, and the objects that
    /// want more than a place are left out.
    Names control_items() {
        static const Names apart{"Window",        "Child Window", "Dialog Box",     "Message Box",
                                 "Notebook Page", "OLE Object",   "ActiveX Control"};
        Names items;
        for (const QAction* const action : main_window().menuBar()->actions()) {
            if (action->menu() && action->text().remove('&') == "Create") add_items(*action->menu(), items);
        }
        std::erase_if(
            items, [](const std::string& item) { return std::find(apart.begin(), apart.end(), item) != apart.end(); });
        if (std::getenv("QV_RANDOM_TRACE")) {
            for (const std::string& item : items) std::fprintf(stderr, "can create %s\n", item.c_str());
        }
        return items;
    }

    /// The items of the Arrange menu that act on the selection at once, without a dialog of their own.
    Names arrangements() {
        static const Names apart{"Arrange", "Grid", "Control Order"};
        Names items;
        for (const QAction* const action : main_window().menuBar()->actions()) {
            if (action->menu() && action->text().remove('&') == "Arrange") add_items(*action->menu(), items);
        }
        std::erase_if(
            items, [](const std::string& item) { return std::find(apart.begin(), apart.end(), item) != apart.end(); });
        return items;
    }

    void note(std::string action) {
        if (std::getenv("QV_RANDOM_TRACE")) std::fprintf(stderr, "%s\n", action.c_str());
        log_.push_back(std::move(action));
        if (log_.size() > 40) log_.pop_front();
    }

    std::string last_actions() const {
        std::string text;
        for (const std::string& line : log_) text += line + '\n';
        return text;
    }

    /// The painted windows that are on the surface.
    std::vector<std::pair<std::string, QWidget*>> windows() {
        std::vector<std::pair<std::string, QWidget*>> found;
        for (const StoredObject& window : WindowClient(library.database()).all().value_or({})) {
            const GuiHandle handle{window.block.window.value()};
            if (handle == GuiHandle::none) continue;
            QWidget& client = widget(handle);
            if (client.isVisible()) found.emplace_back(window.name.str(), &client);
        }
        return found;
    }

    /// A control's widget in a window's client area, or the client area itself.
    QWidget* object_in(QWidget& client) {
        std::vector<QWidget*> controls;
        for (QWidget* const child : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->testAttribute(Qt::WA_TransparentForMouseEvents) &&
                client.rect().contains(child->geometry().center())) {
                controls.push_back(child);
            }
        }
        if (controls.empty() || chance(15)) return &client;
        return controls[static_cast<std::size_t>(number(0, static_cast<int>(controls.size()) - 1))];
    }

    QPoint somewhere_in(const QWidget& client) {
        return client.mapToGlobal(
            QPoint(number(4, std::max(4, client.width() - 40)), number(4, std::max(4, client.height() - 30))));
    }

    /// Whether a click there reaches the workspace, rather than the menus or nothing, as a window may lie partly
    /// outside the workspace.
    bool in_sight(QPoint place) {
        QWidget* const at = QApplication::widgetAt(place);
        return at && main_window().centralWidget()->isAncestorOf(at);
    }

    /// Where a click picks this object rather than what it holds.
    static QPoint grip_of(const QWidget& object) { return object.mapToGlobal(QPoint(3, 3)); }

    /// Selects something and returns it; none when there is no window, or when the click took the thing away: a
    /// click on a window may bring it back anew, and the widgets that it had are gone.
    QPointer<QWidget> pick_something() {
        const auto found = windows();
        if (found.empty()) return nullptr;
        const auto& [name, client] = found[static_cast<std::size_t>(number(0, static_cast<int>(found.size()) - 1))];
        QWidget* const object = object_in(*client);
        if (!in_sight(grip_of(*object))) return nullptr;
        note("select " + (object == client ? name : object->metaObject()->className() + std::string(" in ") + name));
        const QPointer<QWidget> picked = object;
        person.click(grip_of(*object));
        settle();
        if (!picked) note("  (the click took away what it picked)");
        return picked;
    }

    void create_window() {
        if (windows().size() >= 4) return remove_a_window();
        // Opening a screenset shows its first window only; the others are brought back before there are more.
        if (WindowClient(library.database()).all().value_or({}).size() >= 16) {
            if (!show_a_hidden_window()) remove_through_the_list();
            return;
        }
        static const Names kinds{"Window", "Window", "Dialog Box", "Child Window", "Message Box"};
        const std::string& kind = kinds[static_cast<std::size_t>(number(0, static_cast<int>(kinds.size()) - 1))];
        if (kind == "Message Box") {
            // The mouse cannot reach a message box to delete it, so a person keeps only a few.
            const auto stored = WindowClient(library.database()).all().value_or({});
            if (std::ranges::count_if(stored, [](const StoredObject& window) {
                    return window.block.object_class() == ObjectClass::message_box;
                }) >= 3) {
                return remove_through_the_list();
            }
            note("create " + kind);
            return choose("Create", kind);
        }
        const QRect bounds(number(0, 300), number(0, 200), number(160, 460), number(120, 320));
        note("create " + kind + " at " + std::to_string(bounds.x()) + "," + std::to_string(bounds.y()));
        draw_window(bounds, kind);
    }

    void remove_a_window() {
        const auto found = windows();
        if (in_sight(grip_of(*found.front().second))) {
            note("delete the window " + found.front().first);
            person.click(grip_of(*found.front().second));
            settle();
        } else {
            // One that lies out of sight, such as a child window beside a parent that is hidden, is reached from the
            // menu instead.
            note("delete the next window");
            choose("View", "Next Window");
        }
        choose("Edit", "Delete");
    }

    /// Shows a hidden window through the object list, as a person does who wants to work on it again; false when none
    /// is hidden.
    bool show_a_hidden_window() {
        note("show a hidden window");
        choose("View", "Object List");
        if (!dialog_is_up()) return false;
        DialogDriver list(*this);
        list.press("By name");
        const Names entries = list.items("Windows");
        bool shown = false;
        for (int tries = 0; tries < 8 && !entries.empty() && !shown; ++tries) {
            const std::string& entry =
                entries[static_cast<std::size_t>(number(0, static_cast<int>(entries.size()) - 1))];
            list.set("Windows", entry);
            if ((shown = list.enabled("Show"))) {
                note("  show " + entry);
                list.press("Show");
            }
        }
        list.press("Close");
        settle();
        return shown;
    }

    /// Deletes a window picked in the object list: a message box, say, which the mouse cannot reach.
    void remove_through_the_list() {
        choose("View", "Object List");
        if (!dialog_is_up()) return;
        DialogDriver list(*this);
        list.press("By name");
        const Names entries = list.items("Windows");
        if (entries.empty()) return void(list.press("Close"));
        const std::string& entry = entries[static_cast<std::size_t>(number(0, static_cast<int>(entries.size()) - 1))];
        note("delete " + entry + " through the object list");
        const std::string title = list.title();
        list.set("Windows", entry).press("Go To");
        // A message box that is gone to opens its properties.
        if (list.title() != title) list.cancel();
        list.press("Close");
        settle();
        choose("Edit", "Delete");
    }

    void create_control() {
        const auto found = windows();
        if (found.empty()) return create_window();
        const auto& [name, client] = found[static_cast<std::size_t>(number(0, static_cast<int>(found.size()) - 1))];
        const std::string& item =
            create_items_[static_cast<std::size_t>(number(0, static_cast<int>(create_items_.size()) - 1))];
        const QPoint corner = somewhere_in(*client);
        if (!in_sight(corner)) return;
        const QSize size = chance(50) ? QSize(number(20, 200), number(12, 120)) : QSize();
        note("create " + item + " in " + name + (size.isValid() ? " with a size" : ""));
        choose("Create", item);
        size.isValid() ? person.drag(corner, corner + QPoint(size.width(), size.height())) : person.click(corner);
        settle();
    }

    void select() {
        const QPointer<QWidget> first = pick_something();
        if (first && chance(30)) {
            // Adds another object to the selection.
            QWidget* const client = first->parentWidget() ? first->parentWidget() : first.data();
            QWidget* const second = object_in(*client);
            if (!in_sight(grip_of(*second))) return;
            note("add to the selection");
            person.hold(Qt::ShiftModifier).click(grip_of(*second)).hold({});
            settle();
        }
    }

    void move() {
        const QPointer<QWidget> object = pick_something();
        if (!object) return;
        const QPoint by(number(-60, 60), number(-60, 60));
        // Nobody drags a thing to where they can no longer see it.
        if (!in_sight(grip_of(*object) + by)) return;
        note("move by " + std::to_string(by.x()) + "," + std::to_string(by.y()));
        person.drag(grip_of(*object), grip_of(*object) + by);
        settle();
    }

    void size() {
        const QPointer<QWidget> object = pick_something();
        if (!object) return;
        const QPoint corner = object->mapToGlobal(QPoint(object->width() + 1, object->height() + 1));
        if (!in_sight(corner)) return;
        const QPoint by(number(-30, 60), number(-20, 40));
        note("size by " + std::to_string(by.x()) + "," + std::to_string(by.y()));
        person.drag(corner, corner + by);
        settle();
    }

    /// Lines up or spaces out two or more controls of a window, and sometimes takes that back at once.
    void arrange() {
        // The window with the most controls.
        QWidget* client = nullptr;
        qsizetype most = 1;
        for (const auto& [name, window] : windows()) {
            const qsizetype controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
            if (controls > most) std::tie(client, most) = std::pair(window, controls);
        }
        if (!client) return;
        std::vector<QWidget*> picked;
        for (int tries = 0; tries < 10 && picked.size() < 3; ++tries) {
            QWidget* const object = object_in(*client);
            if (object == client || !in_sight(grip_of(*object)) || std::ranges::count(picked, object)) continue;
            person.hold(picked.empty() ? Qt::NoModifier : Qt::ShiftModifier).click(grip_of(*object)).hold({});
            settle();
            picked.push_back(object);
        }
        if (picked.size() < 2) return;
        const std::string& item =
            arrange_items_[static_cast<std::size_t>(number(0, static_cast<int>(arrange_items_.size()) - 1))];
        note("arrange " + std::to_string(picked.size()) + " controls: " + item);
        choose("Arrange", item);
        tidy_up();
        if (chance(40)) undo();
    }

    void amend() {
        if (!pick_something()) return;
        note("amend the properties");
        choose("Edit", "Properties");
        if (!dialog_is_up()) return;
        DialogDriver dialog(*this);
        if (chance(50)) {
            dialog.change_all({});
        } else {
            dialog.set("Name", "N" + std::to_string(number(1, 999)));
        }
        dialog.ok();
    }

    void remove() {
        if (!pick_something()) return;
        note("delete");
        choose("Edit", "Delete");
    }

    void copy_and_paste() {
        if (!pick_something()) return;
        note("copy and paste");
        choose("Edit", "Copy");
        choose("Edit", "Paste");
        const auto found = windows();
        if (found.empty() || dialog_is_up()) return;
        const QPoint place =
            somewhere_in(*found[static_cast<std::size_t>(number(0, static_cast<int>(found.size()) - 1))].second);
        if (in_sight(place)) {
            person.click(place);
        } else {
            note("  give up the paste");
            main_window().activateWindow();
            person.type(Qt::Key_Escape);
        }
        settle();
    }

    void undo() {
        note("undo");
        choose("Edit", "Undo");
    }

    /// Saves, reads the text of what was saved, opens the file afresh and reads its text again.
    void save_and_reopen() {
        note("save and reopen");
        if (saves++ == 0) {
            save_as("random");
        } else {
            choose("File", "Save");
        }
        if (dialog_is_up()) return ADD_FAILURE() << "Saving asks: " << message_up();
        const std::string saved = exported();
        choose("File", "New");
        if (dialog_is_up()) return ADD_FAILURE() << "What was saved is not seen as saved: " << message_up();
        open("random.gs");
        if (dialog_is_up()) return ADD_FAILURE() << "Opening what was saved says: " << message_up();
        const std::string reopened = exported();
        note("  " + std::to_string(saved.size()) + " bytes of text");
        if (saved.empty()) ADD_FAILURE() << "Nothing was exported";
        if (saved != reopened) {
            ADD_FAILURE() << "The reopened screenset differs:\n" << first_difference(saved, reopened);
        }
    }

    std::string exported() {
        std::filesystem::remove(directory / "random.imp");
        choose("File", "Export");
        if (dialog_is_up()) ADD_FAILURE() << "Exporting says: " << message_up();
        return without_live_handles(directory.read("random.imp"));
    }

    /// A dialog box's first blob indexes its texts by their widgets, whose handles are given out afresh each time the
    /// screenset is opened. Each entry of the index has 14 bytes, the handle first.
    static std::string without_live_handles(const std::string& text) {
        static constexpr std::string_view blob_data = "blob data=#";
        std::istringstream lines(text);
        std::string result;
        bool text_index_next = false;
        for (std::string line; std::getline(lines, line);) {
            if (text_index_next && line.starts_with(blob_data)) {
                const std::size_t end = line.find(' ', blob_data.size());
                for (std::size_t at = blob_data.size(); at < end && at < line.size(); at += 2 * 14) {
                    line.replace(at, std::min<std::size_t>(8, end - at), std::min<std::size_t>(8, end - at), '?');
                }
            }
            text_index_next = line.starts_with("window ") && line.find("class=dialog-box") != std::string::npos;
            result += line + '\n';
        }
        return result;
    }

    /// With the lines before it, which say whose it is.
    static std::string first_difference(const std::string& before, const std::string& after) {
        std::istringstream a(before);
        std::istringstream b(after);
        std::deque<std::string> context;
        std::string line_a;
        std::string line_b;
        for (int line = 1;; ++line) {
            const bool more_a = static_cast<bool>(std::getline(a, line_a));
            const bool more_b = static_cast<bool>(std::getline(b, line_b));
            if (!more_a && !more_b) return "(none)";
            if (line_a != line_b || more_a != more_b) {
                std::string text;
                for (const std::string& earlier : context) text += "  " + earlier + '\n';
                return text + "line " + std::to_string(line) + ", saved: " + (more_a ? line_a : "(end)") +
                       "\nreopened: " + (more_b ? line_b : "(end)");
            }
            context.push_back(line_a);
            if (context.size() > 4) context.pop_front();
        }
    }

    /// Answers whatever the painter has put up, as a person in a hurry would, and gives up a place that it still waits
    /// for: one that the click missed, as it was hidden behind another window or outside the workspace.
    void tidy_up() {
        for (int round = 0; running() && round < 12; ++round) {
            if (QApplication::activePopupWidget()) {
                ADD_FAILURE() << "A menu has opened";
                return;
            }
            if (!dialog_is_up()) {
                if (status().find("press Escape") == std::string::npos) return;
                note("  escape");
                main_window().activateWindow();
                type(Qt::Key_Escape);
                continue;
            }
            auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                // A dialog that refused to be confirmed is given up.
                close_dialog(round < 2);
                continue;
            }
            std::vector<QMessageBox::StandardButton> buttons;
            for (const auto button : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
                if (box->button(button)) buttons.push_back(button);
            }
            // Mostly the first button, which goes ahead.
            const auto button =
                buttons.empty() ? QMessageBox::Ok
                : chance(75)    ? buttons.front()
                                : buttons[static_cast<std::size_t>(number(0, static_cast<int>(buttons.size()) - 1))];
            note("  answer " + std::to_string(button) + " to: " + box->text().toStdString());
            answer(button);
        }
        if (running() && dialog_is_up())
            ADD_FAILURE() << "A dialog stays up: " << front_dialog()->windowTitle().toStdString();
    }

    /// Confirms or gives up a dialog, modal or not, with one of its buttons.
    void close_dialog(bool may_confirm) {
        const std::string title = front_dialog()->windowTitle().toStdString();
        if (qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            note("  give up " + title);
            return cancel_dialog();
        }
        DialogDriver dialog(*this);
        const bool confirm = may_confirm && chance(50);
        note((confirm ? "  confirm " : "  give up ") + title);
        for (const char* const button : {confirm ? "OK" : "Cancel", "Cancel", "Close"}) {
            try {
                dialog.press(button);
                return;
            } catch (const std::logic_error&) {
            }
        }
        note("  escape from " + title);
        front_dialog()->activateWindow();
        type(Qt::Key_Escape);
    }

    /// The text of the message box that is up; empty when none is.
    std::string message_up() const {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box ? box->text().toStdString() : "";
    }

    std::mt19937 random_;
    Names create_items_;
    Names arrange_items_;
    std::deque<std::string> log_;
};

TEST_F(RandomActions, EverySavedScreensetReopensAsTheSameText) {
    run(from_environment("QV_RANDOM_SEED", 1), from_environment("QV_RANDOM_ACTIONS", 300));
    EXPECT_GT(saves, 0U);
}

}  // namespace
}  // namespace qv::test
