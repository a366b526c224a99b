#include <filesystem>
#include <thread>

#include <QApplication>

#include "amending.h"
#include "interfaces/painter/sibling_blocks.h"

namespace qv::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class Programs : public Amending {
public:
    /// A program runs beside the painter: its traces take a moment to appear.
    bool appears(const std::string& name) {
        for (int tries = 0; tries < 200 && !std::filesystem::exists(directory / name); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::filesystem::exists(directory / name);
    }
    void run(const std::string& command) {
        choose("Tools", "Run Program");
        dialog.set("Command", command).press("Run");
    }
};

TEST_F(Programs, TheMenuBarEditorAndTheQueryToolWorkUnderTheBusyPointer) {
    std::vector<std::string> seen;
    const auto watch = [&](const std::string& name) {
        runtime.programs.add(name, [&, name](Arguments) {
            const bool busy =
                main_window().testAttribute(Qt::WA_SetCursor) && main_window().cursor().shape() == Qt::WaitCursor;
            seen.push_back(name + (busy ? " busy" : " not busy"));
            return CallOutcome::called;
        });
    };
    watch("qvquery");
    // WINDOW1 has a menu bar, which the menu-bar editor was asked to add as the window was drawn.
    start_with_window();
    watch("qvactbar");
    choose("Edit", "Edit Menus");
    EXPECT_THAT(seen, testing::ElementsAre("qvactbar busy"));
    EXPECT_NE(main_window().cursor().shape(), Qt::WaitCursor);
    choose("Tools", "Find Uses");
    EXPECT_THAT(seen, testing::ElementsAre("qvactbar busy", "qvquery busy"));
    EXPECT_NE(main_window().cursor().shape(), Qt::WaitCursor);
}

// The form editor asks for the tools library when it makes a window with a menu bar, and the painter has to end.
TEST_F(Programs, AMissingToolsLibraryEndsThePainterOnceTheWorkCanBeSaved) {
    runtime.programs.remove("qvtools.dll");
    start();
    draw_window();
    EXPECT_THAT(answer(QMessageBox::Ok), AllOf(HasSubstr("qvtools.dll"), HasSubstr("ends now")));
    ASSERT_TRUE(running());
    EXPECT_EQ(answer(QMessageBox::No), message(54, {"Untitled"}));
    EXPECT_FALSE(running());
    EXPECT_FALSE(succeeded());
}

TEST_F(Programs, AMissingToolsLibraryEndsThePainterEvenWhenSavingIsCancelledAndKeepsTheWorkInABackup) {
    runtime.programs.remove("qvtools.dll");
    start();
    draw_window();
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("ends now"));
    EXPECT_EQ(answer(QMessageBox::Cancel), message(54, {"Untitled"}));
    EXPECT_FALSE(running());
    EXPECT_TRUE(std::filesystem::exists(directory / "qv.gs$"));
}

TEST_F(Programs, StartTheProgramWithItsArgumentsWithoutAShell) {
    start();
    run(R"(touch "two words" one; echo >shell)");
    EXPECT_TRUE(appears("two words"));
    // Without a shell, the rest are just names.
    EXPECT_TRUE(appears("one;"));
    EXPECT_TRUE(appears(">shell"));
    EXPECT_TRUE(appears("echo"));
    EXPECT_FALSE(std::filesystem::exists(directory / "shell"));

    choose("Tools", "Run Program");
    EXPECT_EQ(dialog.value("Command"), R"(touch "two words" one; echo >shell)");
    dialog.cancel();
}

/// The help program is asked for the page of keys by its topic only where the integrated environment numbers it.
TEST_F(Programs, TheKeysHelpIsAskedForAsItsTopicOnlyInTheIntegratedEnvironment) {
    struct Case {
        bool integrated;
        HelpAction action;
        std::uint16_t topic;
    };
    // Outside it the help program is asked for its keys, and the topic of the File menu's help is left as it was.
    for (const auto& [integrated, action, topic] :
         {Case{true, HelpAction::topic, 826}, Case{false, HelpAction::keys, 551}}) {
        SCOPED_TRACE(integrated);
        runtime.system.dynamic_memory = integrated;
        std::vector<std::pair<HelpAction, std::uint16_t>> asked;
        runtime.programs.add("qvhelp", [&](Arguments blocks) {
            const auto& request = *view_as<HelpRequestBlock>(blocks[0]);
            asked.emplace_back(request.action, request.topic.value());
            return CallOutcome::called;
        });
        start();
        choose("Help", "File");
        choose("Help", "Keys");
        EXPECT_THAT(asked, ElementsAre(std::pair{HelpAction::topic, std::uint16_t{551}}, std::pair{action, topic}));
        choose("File", "Exit");
        ASSERT_FALSE(running());
    }
}

/// A command says how it failed, as the status of the start: 2 for a program that is not found.
TEST_F(Programs, SayWhenAProgramCannotBeStarted) {
    start();
    run("no-such-program-anywhere");
    EXPECT_EQ(answer(QMessageBox::Ok), message(41, {"no-such-program-anywhere", "0002"}));
    run(">>nosuchprogram");
    EXPECT_EQ(answer(QMessageBox::Ok), message(40, {"nosuchprogram"}));
}

/// The stand-in terminal leaves a trace where it was started.
TEST_F(Programs, AToolWithoutACommandOpensATerminal) {
    const std::filesystem::path bin = directory / "bin";
    std::filesystem::create_directory(bin);
    directory.write("bin/x-terminal-emulator", "#!/bin/sh\ntouch terminal-opened\n");
    std::filesystem::permissions(bin / "x-terminal-emulator", std::filesystem::perms::owner_all);
    runtime.environment.set("PATH", bin.string() + ':' + runtime.environment.get("PATH").value_or("/usr/bin:/bin"));
    start();
    choose("Tools", "Edit Tools");
    dialog.set("Menu text", "Terminal").set("Command", "").press("Add").press("Close");
    choose("Tools", "Terminal");
    EXPECT_FALSE(dialog_is_up()) << "nothing is said";
    EXPECT_TRUE(appears("terminal-opened"));
}

/// Browsing for the program of the Run dialog or of a tool opens the chooser titled for it, and the choice is taken.
TEST_F(Programs, BrowsingForAProgramOpensTheToolChooser) {
    directory.write("tool.sh", "");
    // The dialog, and the button that leaves it.
    const std::pair<std::string, std::string> dialogs[] = {{"Run Program", "Cancel"}, {"Edit Tools", "Close"}};
    start();
    for (const auto& [item, leave] : dialogs) {
        SCOPED_TRACE(item);
        choose("Tools", item);
        dialog.press("Browse...");
        auto* const chooser = QApplication::activeModalWidget();
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->windowTitle().toStdString(), "Specify Tool");
        choose_file(directory / "tool.sh");
        EXPECT_EQ(dialog.value("Command"), directory / "tool.sh");
        dialog.press(leave);
    }
}

TEST_F(Programs, AddChangeAndRemoveToolsOfTheToolsMenu) {
    start();
    choose("Tools", "Edit Tools");
    dialog.set("Menu text", "Mark").set("Command", "touch marked").press("Add");
    dialog.set("Menu text", "Second").set("Command", "touch second").press("Add");
    dialog.press("Close");
    EXPECT_THAT(items_of("Tools"), IsSupersetOf({"Mark", "Second"}));
    choose("Tools", "Second");
    EXPECT_TRUE(appears("second"));

    choose("Tools", "Edit Tools");
    dialog.set("Tools", "Mark");
    EXPECT_EQ(dialog.value("Command"), "touch marked");
    dialog.press("Remove");
    EXPECT_EQ(dialog.value("Tools"), "Second");
    dialog.set("Menu text", "Other").press("Change");
    for (const std::string name : {"3", "4", "5", "6", "7"}) dialog.set("Menu text", name).press("Add");
    EXPECT_EQ(answer(QMessageBox::Ok), message(65));
    EXPECT_EQ(dialog.items("Tools"), (Names{"Other", "3", "4", "5", "6"}));
    dialog.press("Close");
    EXPECT_THAT(items_of("Tools"), Not(Contains("Mark")));
}

/// The fields below the list always describe the tool that is picked in it, also once another has been removed.
TEST_F(Programs, TheToolsDialogShowsTheToolThatTakesTheRemovedOnesPlace) {
    const auto fields = [&] { return dialog.value("Menu text") + " | " + dialog.value("Command"); };
    start();
    choose("Tools", "Edit Tools");
    for (const std::string name : {"One", "Two", "Three"}) {
        dialog.set("Menu text", name).set("Command", "touch " + name).press("Add");
    }
    dialog.set("Tools", "Two").press("Remove");
    ASSERT_EQ(dialog.value("Tools"), "Three");
    EXPECT_EQ(fields(), "Three | touch Three");
    dialog.set("Tools", "Three").press("Remove");
    EXPECT_EQ(fields(), "One | touch One");
    dialog.press("Remove");
    EXPECT_EQ(fields(), " | ");
    for (const std::string name : {"Four", "Five"}) {
        dialog.set("Menu text", name).set("Command", "touch " + name).press("Add");
    }
    dialog.press("Close");

    // Running a tool from the menu picks it, and the dialog opens on it.
    choose("Tools", "Four");
    ASSERT_TRUE(appears("Four"));
    choose("Tools", "Edit Tools");
    EXPECT_EQ(dialog.value("Tools"), "Four");
    EXPECT_EQ(fields(), "Four | touch Four");
    dialog.press("Close");
}

/// The numbers in the tools' keys need not begin at 1, and the lines around them are the person's own.
TEST_F(Programs, ToolsNumberedFromAnywhereStayAsTheyWereAfterPlainRuns) {
    const Names names{"Lister", "Two", "Three", "Four", "Five", "Six"};
    std::string section = "[QVENV-WIN]\n# my tools\nAUTO PROPERTIES\tYES\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string key = "Tool" + std::to_string(i + 3);
        section += key + "Name\t" + names[i] + '\n' + key + "Program\ttouch " + names[i] + '\n';
        if (i == 2) section += "DEFAULT WINDOW TEXT\tOrders\n";
    }
    configure("DEFAULT PUSH BUTTON TEXT", "Go");
    directory.write("qv.cfg", directory.read("qv.cfg") + section);

    std::vector<std::string> settings;
    for (int run = 1; run <= 3; ++run) {
        start();
        choose("Tools", "Edit Tools");
        EXPECT_EQ(dialog.items("Tools"), (Names{"Lister", "Two", "Three", "Four", "Five"})) << "run " << run;
        dialog.press("Close");
        choose("File", "Exit");
        ASSERT_FALSE(running());
        settings.push_back(directory.read("qv.cfg"));
    }
    EXPECT_EQ(settings[1], settings[0]);
    EXPECT_EQ(settings[2], settings[0]);
    const std::string system = settings[0].substr(settings[0].find("[QVENV-WIN]"));
    EXPECT_THAT(system, HasSubstr("[QVENV-WIN]\n# my tools\nAUTO PROPERTIES\tYES\nDEFAULT WINDOW TEXT"));
    EXPECT_THAT(system, AllOf(HasSubstr("Tool5Program                   touch Five\n"), Not(HasSubstr("Six")),
                              Not(HasSubstr("Tool6"))));
}

TEST_F(Programs, TheDialogEditorLeftOpenHoldsNoHeapOnceThePainterHasEnded) {
    start();
    draw_window();
    choose("Edit", "Object Dialog");
    main_window().close();
    settle();
    answer(QMessageBox::No);
    ASSERT_FALSE(running());
    EXPECT_EQ(runtime.heaps.open_count(), 0U);
}

/// The sibling tools are told of portability warnings as the Options menu shows them, from the start and as it switches
/// them, also when the sections of the settings disagree on them.
TEST_F(Programs, TheToolsHearOfPortabilityWarningsAsTheMenuSwitchesThem) {
    configure("ISSUE PORTABILITY WARNINGS", "YES");
    directory.write("qv.cfg", directory.read("qv.cfg") + "[QVENV-WIN]\nISSUE PORTABILITY WARNINGS\tNO\n");
    std::vector<int> told;
    runtime.programs.add("qvmanage",
                         entry([&](PntToolBlock& tool, ManagerRequest& request, ToolObjectBlock&, Native<GuiHandle>&) {
                             told.push_back(tool.portability_warnings);
                             tool.handing_over = 0;
                             tool.editor_name = editor_name::painter;
                             request.closed = 1;
                         }));
    const auto ticked = [&] {
        for (const QAction* const action : main_window().findChildren<QAction*>()) {
            if (action->text().remove('&') == "Portability Warnings") return action->isChecked() ? 1 : 0;
        }
        return -1;
    };
    start();
    ASSERT_EQ(ticked(), 1);
    std::vector<int> shown{ticked()};
    choose("Tools", "Screenset Manager");
    for (int choice = 0; choice < 2; ++choice) {
        choose("Options", "Portability Warnings");
        shown.push_back(ticked());
        choose("Tools", "Screenset Manager");
    }
    EXPECT_THAT(shown, ElementsAre(1, 0, 1));
    EXPECT_EQ(told, shown);
}

/// The manager that is open hears after each command whether windows or controls came or went, or another screenset
/// opened; what happens in its window comes to it. The stand-in names a painted window as its own.
TEST_F(Programs, TheOpenScreensetManagerHearsOfChangesAndGetsTheEventsOfItsWindow) {
    std::vector<int> heard;
    GuiHandle manager_window = GuiHandle::none;
    bool closes = false;
    runtime.programs.add("qvmanage", entry([&](PntToolBlock& tool, ManagerRequest& request, ToolObjectBlock&,
                                               Native<GuiHandle>& window) {
                             heard.push_back(static_cast<int>(request.code));
                             request.code = ManagerRequestCode::none;
                             tool.handing_over = 0;
                             tool.editor_name = editor_name::painter;
                             request.closed = closes ? 1 : 0;
                             window = manager_window;
                         }));
    start();
    draw_window();
    manager_window = handle_of("WINDOW1");
    choose("Tools", "Screenset Manager");
    EXPECT_THAT(heard, testing::ElementsAre(0));

    // The press and the release.
    click("WINDOW1", {200, 150});
    EXPECT_THAT(heard, testing::ElementsAre(0, 0, 0));

    heard.clear();
    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    EXPECT_THAT(heard, testing::ElementsAre('2'));
    choose("Options", "Portability Warnings");
    EXPECT_THAT(heard, testing::ElementsAre('2'));

    closes = true;
    choose("File", "New");
    if (dialog_is_up()) answer(QMessageBox::No);
    ASSERT_THAT(heard, testing::ElementsAre('2', '2'));
    draw_window();
    EXPECT_EQ(heard.size(), 2U);
}

}  // namespace
}  // namespace qv::test
