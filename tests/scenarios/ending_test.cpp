#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "painting.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

/// The shared names that a process has mapped, which its maps show as files of the shared-memory directory.
std::vector<std::string> shared_names_of(pid_t process) {
    std::vector<std::string> names;
    std::ifstream maps("/proc/" + std::to_string(process) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto at = line.find("/dev/shm/");
        if (at != std::string::npos && std::ranges::find(names, line.substr(at)) == names.end())
            names.push_back(line.substr(at));
    }
    return names;
}

/// The object servers that this process started.
std::vector<pid_t> own_servers() {
    std::vector<pid_t> servers;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state;
        pid_t parent = 0;
        if (stat >> pid >> name >> state >> parent && parent == ::getpid() && name == "(qvoodef)") {
            servers.push_back(std::stoi(pid));
        }
    }
    return servers;
}

std::vector<std::string> still_there(const std::vector<std::string>& names) {
    std::vector<std::string> left;
    std::ranges::copy_if(names, std::back_inserter(left),
                         [](const std::string& name) { return std::filesystem::exists(name); });
    return left;
}

class Ending : public Painting {
public:
    /// The clock stands at the last second of a minute, so that an idle painter looks again within a second.
    void set_clock(int minutes) {
        std::tm at{.tm_sec = 59, .tm_min = minutes, .tm_hour = 10, .tm_mday = 1, .tm_mon = 0, .tm_year = 124};
        at.tm_isdst = -1;
        const std::time_t moment = std::mktime(&at);
        runtime.clock = [moment] { return moment; };
    }

    /// The person does nothing for a while, and the painter waits.
    void stay_idle() {
        person.then([] { std::this_thread::sleep_for(1500ms); });
        settle();
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(directory / name); }
};

/// A shutdown asks with SIGTERM; a logout, by closing the terminal, with SIGHUP; the person, with Ctrl+C in the
/// terminal that started the painter, with SIGINT.
class BeingToldToEnd : public Ending, public testing::WithParamInterface<int> {};

TEST_P(BeingToldToEnd, KeepsTheUnsavedMoveInTheBackupAndEndsInOrder) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    // As a painter started from a terminal has it, whatever started this test.
    ::signal(SIGINT, SIG_DFL);
    start({"a"});
    const QRect before = bounds_of("OK");
    drag("OK", {20, 10}, {16, 80});
    ASSERT_EQ(bounds_of("OK"), before.translated(16, 80));
    ASSERT_FALSE(exists("a.gs$"));

    ::kill(::getpid(), GetParam());
    settle();
    ASSERT_FALSE(running());
    EXPECT_FALSE(succeeded());

    start({"a.gs$"});
    EXPECT_EQ(bounds_of("OK").topLeft(), before.topLeft() + QPoint(16, 80));
    EXPECT_THAT(bounds_of("CANCEL"), testing::Not(testing::Eq(QRect())));
}

INSTANTIATE_TEST_SUITE_P(Ending, BeingToldToEnd, testing::Values(SIGTERM, SIGHUP, SIGINT), [](const auto& test) {
    return test.param == SIGTERM ? "ByTerminate" : test.param == SIGHUP ? "ByHangUp" : "ByInterrupt";
});

/// An editor or the colour dialog that stays open beside the painter waits in a loop of its own, which must hear the
/// request to end as the painter does.
class ToldToEndBesideAWindow : public Ending,
                               public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ToldToEndBesideAWindow, ThePainterKeepsTheWorkAndEnds) {
    const auto& [menu, item] = GetParam();
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    drag("OK", {20, 10}, {16, 80});
    click("OK");
    choose(menu, item);
    settle();

    ::kill(::getpid(), SIGTERM);
    settle();
    ASSERT_FALSE(running());
    EXPECT_FALSE(succeeded());
    EXPECT_TRUE(exists("a.gs$"));
}

INSTANTIATE_TEST_SUITE_P(Ending, ToldToEndBesideAWindow,
                         testing::Values(std::pair{"Edit", "Object Dialog"}, std::pair{"Screenset", "Data Block"},
                                         std::pair{"Edit", "Colours"}),
                         [](const auto& test) {
                             std::string name = test.param.second;
                             std::erase_if(name, [](char c) { return c == ' '; });
                             return name;
                         });

/// Dialog typed in its editor and not yet stored is work too. Told to end, the painter stores what it can and keeps it
/// in the backup; what the database refuses cannot be kept, and must not hold the painter back, as nobody is there to
/// mend it.
TEST_F(Ending, ToldToEndWhileDialogIsBeingTypedThePainterKeepsWhatCanBeStoredAndEnds) {
    const struct {
        const char* typed;
        bool kept;
    } cases[] = {{"ESC\n    FOCUS OK\n", true}, {"KEY-ESCAPE LEAVE\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::filesystem::remove(directory / "a.gs$");
        write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
        start({"a"});
        click("ORDERS", {300, 200});
        choose("Edit", "Object Dialog");
        QWidget* const editor = type_in_editor("Dialog of ORDERS", c.typed);
        ASSERT_NE(editor, nullptr);
        if (!c.kept) {
            click_button(*editor, "Store");
            settle();
            ASSERT_NE(shown_window("Dialog of ORDERS"), nullptr) << "the refused text stays to be mended";
        }

        ::kill(::getpid(), SIGTERM);
        settle();
        ASSERT_FALSE(running());
        EXPECT_FALSE(succeeded());
        ASSERT_EQ(exists("a.gs$"), c.kept);
        if (!c.kept) continue;

        start({"a.gs$"});
        click("ORDERS", {300, 200});
        choose("Edit", "Object Dialog");
        QWidget* const reopened = shown_window("Dialog of ORDERS");
        ASSERT_NE(reopened, nullptr);
        EXPECT_THAT(reopened->findChild<QPlainTextEdit*>("text")->toPlainText().toStdString(),
                    testing::AllOf(HasSubstr("ESC"), HasSubstr("FOCUS OK")));
        main_window().close();
        settle();
        ASSERT_FALSE(running());
    }
}

/// A failure of the painter's own screens names the procedure that they lack. Leaving then offers the work for
/// saving, and a save that the person gives up leaves it in the backup, as any other end that does not drop it.
TEST_F(Ending, LeavingAfterItsScreensFailKeepsTheWorkThatWasNotSavedInTheBackup) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    const auto failing = std::make_shared<bool>(false);
    const auto failed = std::make_shared<std::string>();
    runtime.programs.add("QVGRUN", [this, failing, failed](Arguments arguments) {
        auto* const control = arguments.size() == 3 ? view_as<PntControlBlock>(arguments[0]) : nullptr;
        if (!*failing || !control || control->procedure_name.blank())
            return desktop.programs().call("QVGRUN", arguments);
        // As the screens answer a procedure that they do not have.
        *failing = false;
        *failed = control->procedure_name.str();
        control->error_code = RunError::no_such_procedure;
        return CallOutcome::called;
    });
    start({"a"});
    const QRect before = bounds_of("OK");
    drag("OK", {20, 10}, {16, 80});
    ASSERT_EQ(bounds_of("OK"), before.translated(16, 80));

    // OK carries on; Cancel leaves.
    *failing = true;
    click("CANCEL");
    ASSERT_FALSE(failed->empty());
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr(*failed));
    ASSERT_TRUE(running());
    *failing = true;
    click("OK");
    EXPECT_THAT(answer(QMessageBox::Cancel), HasSubstr(*failed));
    ASSERT_TRUE(dialog_is_up()) << "the work is offered for saving";
    cancel_dialog();
    ASSERT_FALSE(running());
    EXPECT_FALSE(succeeded());
    ASSERT_TRUE(exists("a.gs$"));

    start({"a.gs$"});
    EXPECT_EQ(bounds_of("OK").topLeft(), before.topLeft() + QPoint(16, 80));
}

/// The menu editor holds the painter back until it closes, and must hear the request to end all the same, also
/// while it shows why it refused the menus.
TEST_F(Ending, ToldToEndWhileTheMenuEditorIsOpenThePainterKeepsTheWorkAndEnds) {
    start();
    draw_window();
    choose("Edit", "Edit Menus");
    settle();
    QWidget* const editor = shown_window("Menus of");
    ASSERT_NE(editor, nullptr);
    auto* const tree = editor->findChild<QTreeWidget*>("menus");
    ASSERT_NE(tree, nullptr);
    for (int i = 0; i < 2; ++i) new QTreeWidgetItem(tree, {"~File", "FILE"});
    click_button(*editor, "OK");
    settle();
    ASSERT_NE(shown_window("Menus of"), nullptr) << "Two menus of one name are refused, and the editor stays";

    ::kill(::getpid(), SIGTERM);
    settle();
    ASSERT_FALSE(running());
    EXPECT_FALSE(succeeded());
    EXPECT_TRUE(exists("qv.gs$"));
}

/// So must the dialog editor while it shows why it refused what was typed: that text cannot be stored, and the end
/// does not wait for it.
TEST_F(Ending, ToldToEndWhileTheDialogEditorShowsARefusalThePainterKeepsTheWorkAndEnds) {
    start();
    draw_window();
    choose("Edit", "Object Dialog");
    settle();
    QWidget* const editor = type_in_editor("Dialog of", "WINDOW-SHOWN\n    ADD 1 NO-SUCH-FIELD\n");
    ASSERT_NE(editor, nullptr);
    click_button(*editor, "Store");
    settle();
    ASSERT_TRUE(editor->isWindowModified()) << "The line is refused, and the text stays as typed";

    ::kill(::getpid(), SIGTERM);
    settle();
    ASSERT_FALSE(running());
    EXPECT_FALSE(succeeded());
    EXPECT_TRUE(exists("qv.gs$"));
}

/// Another painter that ends at the same moment holds the settings while it puts its own in their place.
TEST_F(Ending, SettingsWaitForAnotherPainterWritingThemAndKeepWhatItWrote) {
    configure("AUTO PROPERTIES", "YES");
    start();
    const std::string settings = directory / "qv.cfg";
    const int held = ::open(settings.c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    std::thread other_painter([&] {
        std::this_thread::sleep_for(300ms);
        const std::string written = directory / ".other.tmp";
        std::ofstream(written) << directory.read("qv.cfg") << "[ELSEWHERE]\nKEPT\tYES\n";
        std::filesystem::rename(written, settings);
        ::close(held);
    });

    choose("File", "Exit");
    other_painter.join();
    settle();
    EXPECT_FALSE(running());
    EXPECT_THAT(person.messages_read, IsEmpty());
    const std::string ended = directory.read("qv.cfg");
    EXPECT_THAT(ended, testing::AllOf(testing::HasSubstr("[ELSEWHERE]\nKEPT\tYES\n"), testing::HasSubstr("[SCALING]"),
                                      testing::HasSubstr("[MOUSE-BUTTONS]"), testing::HasSubstr("DEFAULT PUSH")));
}

TEST_F(Ending, ASectionOfTheSettingsThatCannotBeWrittenIsNamedAndTheOthersAreStillWritten) {
    configure("AUTO RESTART", "YES");
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    // The tools of the system's section are written first: that write alone fails.
    files.fail_when([failed = false](std::string_view operation, const std::string& path) mutable {
        if (failed || operation != "rename" || !path.ends_with("qv.cfg")) return FileStatus::ok;
        failed = true;
        return FileStatus::io_error;
    });
    choose("File", "Exit");
    const std::string said = answer(QMessageBox::Ok);
    EXPECT_THAT(said, testing::AllOf(testing::HasSubstr("QVENV-WIN"), testing::Not(testing::HasSubstr("QVINIT")),
                                     testing::HasSubstr("qv.cfg")));
    EXPECT_FALSE(running());
    const std::string settings = directory.read("qv.cfg");
    const auto section = [&settings](const std::string& name) {
        const std::size_t start = settings.find("[" + name + "]\n");
        return start == std::string::npos ? std::string()
                                          : settings.substr(start, settings.find("\n[", start + 1) - start);
    };
    EXPECT_THAT(section("QVINIT"), testing::ContainsRegex("CurrentScreenset +/.*a\\.gs"));
    EXPECT_THAT(section("RECENTLY-USED-FILES-LIST"), testing::HasSubstr("a.gs"));
}

TEST_F(Ending, AnIdlePainterBacksUpAndASaveOrACleanExitRemovesTheBackup) {
    configure("SAVE BACKUP TIME INTERVAL", "1");
    set_clock(0);
    start();
    draw_window();
    stay_idle();
    EXPECT_FALSE(exists("qv.gs$")) << "not due yet";

    set_clock(2);
    stay_idle();
    ASSERT_TRUE(exists("qv.gs$")) << "due while nothing happens";
    save_as("first");
    EXPECT_TRUE(exists("first.gs"));
    EXPECT_FALSE(exists("qv.gs$"));

    draw("Push button", "WINDOW1", {40, 60});
    set_clock(4);
    stay_idle();
    ASSERT_TRUE(exists("first.gs$"));
    choose("File", "Exit");
    answer(QMessageBox::No);
    ASSERT_FALSE(running());
    EXPECT_FALSE(exists("first.gs$"));
}

TEST_F(Ending, TheObjectServerAndAllItsNamesEndWithThePainter) {
    start();
    choose("File", "New");
    const std::vector<pid_t> servers = own_servers();
    ASSERT_EQ(servers.size(), 1u) << "File > New asks the object server for a wizard";
    std::vector<std::string> names = shared_names_of(servers[0]);
    for (const std::string& name : shared_names_of(::getpid())) names.push_back(name);
    ASSERT_GE(names.size(), 5u) << "the request block, its lock and three events";

    choose("File", "Exit");
    ASSERT_FALSE(running());
    EXPECT_THAT(own_servers(), IsEmpty());
    EXPECT_THAT(still_there(names), IsEmpty());
}

/// The data definition, still open as the painter ends, ends with it and opens afresh in the next run.
TEST_F(Ending, AnOpenDataDefinitionEndsWithThePainter) {
    const auto data_definition = [] { return shown_window("Data definition"); };
    start();
    choose("Screenset", "Data Block");
    ASSERT_NE(data_definition(), nullptr);
    choose("File", "Exit");
    ASSERT_FALSE(running());
    EXPECT_EQ(runtime.heaps.open_count(), 0U);

    start();
    choose("Screenset", "Data Block");
    QWidget* const again = data_definition();
    ASSERT_NE(again, nullptr);
    again->close();
    settle();
}

/// A field typed into the data definition's form and not added would be lost as the painter ends or turns to another
/// screenset: the person is asked first, and Cancel keeps them where they were.
TEST_F(Ending, AFieldTypedInTheDataDefinitionIsAskedAboutBeforeThePainterLeavesIt) {
    const auto form = [](const char* name) {
        QWidget* const window = shown_window("Data definition");
        if (!window) throw std::logic_error("the data definition is not shown");
        return window->findChild<QLineEdit*>(name);
    };
    start();
    choose("Screenset", "Data Block");
    form("name")->setText("AGE");

    choose("File", "Open");
    EXPECT_THAT(answer(QMessageBox::Cancel), HasSubstr("AGE"));
    EXPECT_FALSE(dialog_is_up()) << "no file chooser after Cancel";

    choose("File", "Exit");
    EXPECT_THAT(answer(QMessageBox::Cancel), HasSubstr("AGE"));
    ASSERT_TRUE(running());
    EXPECT_EQ(form("name")->text(), "AGE");

    // Left out, it is gone from the form rather than wait there for the next screenset.
    choose("File", "Open");
    answer(QMessageBox::Discard);
    cancel_dialog();
    EXPECT_EQ(form("name")->text(), "");
    choose("File", "Exit");
    EXPECT_FALSE(running());
}

}  // namespace
}  // namespace qv::test
