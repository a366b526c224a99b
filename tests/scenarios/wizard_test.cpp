/*
 * Runs a separate process as the wizard and checks how the painter takes over what it left. Wizard
 * spawns that process, waits until its shared memory block and event are there, and builds the
 * command line that leads the painter to them. HandOver puts the import file in place and can
 * answer for the object server. A test makes the Wizard first, starts the painter second, and then
 * reads the wizard's exit code, the saved screenset and the generated files.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <QAbstractButton>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>

#include "database/client/name_client.h"
#include "dialog_driver.h"
#include "interfaces/oocall_request_block.h"
#include "interfaces/wizard_block.h"
#include "painting.h"
#include "runtime/shared_memory.h"

// POSIX leaves it to the program to declare this. posix_spawn needs it to hand the environment on
// to the child.
extern char** environ;

namespace qv::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The windows that a wizard leaves for the painter: the second of them is the one of its second layout.
constexpr std::string_view wizard_windows =
    "quovant-screenset 1\n"
    "screenset first-window=WIN-01\n"
    "field CUSTOMER type=alphanumeric size=10\n"
    "window WIN-01 class=window title=\"Customers\" x=400 y=400 width=1600 height=800 style=63\n"
    "control kind=user-control name=TOOLS x=64 y=64 width=800 height=100 style=8 blobs=1 label=TOOLS\n"
    "window WIN-02 class=window title=\"Customers\" x=400 y=400 width=1600 height=800 style=63\n"
    "control kind=user-control name=GRID x=64 y=64 width=1200 height=600 style=1 blobs=1 label=GRIDPROG\n";

/// The stand-in wizard, which waits beside the painter until it is told.
class Wizard {
public:
    // The defaults describe a block that the painter accepts, so a test names only what it
    // changes. The members travel to the child as words of its command line, except
    // claimed_process, which changes only what the painter is told.
    struct Block {
        // By the tests below, 1 makes WIN-02 the first window of the saved screenset, and 2 makes
        // it WIN-01.
        int layout = 1;
        // Chooses among the class programs: by the tests, 0x028 brings those of the spin button
        // and the tool bar, and 0x001 brings none.
        unsigned kinds = 0x028;
        // With 0 the screenset is still completed and saved, but the programs chosen by `kinds`
        // are not written.
        int classes = 1;
        std::string file = "orders.gs";
        // A block one byte shorter, 780, is refused. The tests that list columns ask for 1024.
        std::size_t size = 781;
        // The directory of the wizard's project. When it is empty, no data-block copybook is
        // written.
        std::string target;
        // With 1 the data access classes are written, and the text that goes with it is announced
        // to the object server.
        int data_access = 0;
        std::string data_access_text;
        /// Of a data grid: the number that the block gives, and the number listed after it.
        std::optional<std::pair<int, int>> columns;
        /// In place of this process's own number on the command line.
        std::optional<int> claimed_process;
        /// Of an event that is plain memory, not a semaphore.
        std::optional<std::size_t> event_size;
    };

    // Comes back only once the child has reported, so the painter may be started straight after
    // it.
    explicit Wizard(const Block& block) : claimed_(block.claimed_process) {
        int pipe_ends[2];
        EXPECT_EQ(::pipe(pipe_ends), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the writing end of the pipe, and that is how it
        // reports. The step is only recorded here; it is carried out in the child during
        // posix_spawn.
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
        std::vector<std::string> words{QV_STAND_IN_WIZARD,
                                       "block=" + std::to_string(block_number),
                                       "event=" + std::to_string(event_number),
                                       "layout=" + std::to_string(block.layout),
                                       "kinds=" + std::to_string(block.kinds),
                                       "classes=" + std::to_string(block.classes),
                                       "file=" + block.file,
                                       "size=" + std::to_string(block.size),
                                       "target=" + block.target,
                                       "data=" + std::to_string(block.data_access),
                                       "text=" + block.data_access_text};
        // Both kinds of optional word are left out altogether when not asked for, so the child
        // gets no value that could stand for "none".
        if (block.event_size) words.push_back("event-size=" + std::to_string(*block.event_size));
        if (block.columns) {
            words.push_back("count=" + std::to_string(block.columns->first));
            words.push_back("columns=" + std::to_string(block.columns->second));
        }
        std::vector<char*> argv;
        // These pointers lead into `words`, which must not change until the spawn is done. The
        // const_cast serves the signature of posix_spawn, which does not write to the strings.
        for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        // posix_spawn does not search PATH, so the first word has to be the path of the program.
        // The call also fills in process_, which is 0 until then.
        EXPECT_EQ(::posix_spawn(&process_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe_ends[1]);
        // It says so once its block and its event are there.
        char ready[8] = {};
        // This process has closed its own writing end by now. If the child dies without a word,
        // read() therefore returns 0 and the check fails, where an open end would keep it waiting
        // forever.
        EXPECT_GT(::read(pipe_ends[0], ready, sizeof ready - 1), 0);
        ::close(pipe_ends[0]);
    }
    ~Wizard() {
        // outcome() leaves 0 here. A child that has been collected must not be killed, as its
        // number may belong to another process by then.
        if (process_ == 0) return;
        // Kept now, because outcome() clears process_ and the names removed below are built from
        // the number.
        const auto pid = static_cast<std::uint32_t>(process_);
        ::kill(process_, SIGKILL);
        // Collects the killed child, so that it does not stay behind as a zombie; the result does
        // not matter here.
        outcome();
        // A killed wizard leaves its names behind.
        SharedMemory::remove(wizard_block_name(pid, block_number));
        SharedMemory::remove(wizard_event_name(pid, event_number));
    }

    /// `process_switch` is "/PID" unless a test says otherwise.
    std::vector<std::string> command_line(bool with_process = true, const char* process_switch = "/PID") const {
        // Numbers are padded to ten digits: process 1234 gives "/PID=0000001234" and block 7 gives
        // "/ShMem=0000000007". That is 17 characters at the longer, within the 24; snprintf would
        // cut a much longer switch.
        char process[24], block[24];
        std::snprintf(process, sizeof process, "%s=%010d", process_switch, claimed_.value_or(process_));
        std::snprintf(block, sizeof block, "/ShMem=%010u", block_number);
        if (!with_process) return {"-NS", block};
        return {"-NS", block, process};
    }

    // 0 once outcome() has collected the child, so serve() can pass on a useful number only before
    // that.
    pid_t process() const { return process_; }

    /// 0 when the painter told it, 3 when nobody did.
    int outcome() {
        // Waits until the child ends. process_ is cleared in the same step, so call this once for
        // each wizard: a later call would no longer wait for this child.
        int status = 0;
        ::waitpid(std::exchange(process_, 0), &status, 0);
        // -1 stands for a wizard that did not exit by itself, such as one killed by a signal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // The same two numbers go to the child and into the names that the destructor removes. The
    // names also carry the process number, which keeps two wizards apart.
    static constexpr std::uint32_t block_number = 7;
    static constexpr std::uint32_t event_number = 9;

    pid_t process_ = 0;
    std::optional<int> claimed_;
};

using Told = std::pair<OoFunction, std::string>;

class HandOver : public Painting {
public:
    DialogDriver dialog{*this};

    /// The recently used files that the File menu offers, without their numbers.
    std::vector<std::string> recent_files() {
        std::vector<std::string> names;
        // Finds the File menu by its text without the mnemonic mark. remove() changes the string
        // it is called on, which is the copy that text() returned, so the menu keeps its mark.
        for (QAction* const menu : main_window().menuBar()->actions()) {
            if (menu->text().remove('&') != "File" || !menu->menu()) continue;
            for (QAction* const item : menu->menu()->actions()) {
                const std::string text = item->text().remove('&').toStdString();
                // An entry is a digit from 1 to 9, a space and a name: "1 orders" gives "orders".
                // The length is checked first, so that both characters exist and the name is not
                // empty.
                if (text.size() > 2 && text[0] >= '1' && text[0] <= '9' && text[1] == ' ') {
                    names.push_back(text.substr(2));
                }
            }
        }
        return names;
    }

    /// Stands for the object server: it starts the wizard, notes what it is told, and ends a generation with
    /// `compiler` as its answer.
    std::shared_ptr<std::vector<Told>> serve(const Wizard& wizard, const std::string& compiler = {}) {
        // Shared by the test and the registered program, so the list lives as long as either of
        // them holds it.
        auto told = std::make_shared<std::vector<Told>>();
        // The wizard is held by reference and must outlive the painter's calls, while `compiler`
        // and the list's pointer are copied.
        runtime.programs.add("QVOOCALL", [=, &wizard](Arguments blocks) {
            auto& block = *view_as<OocallRequestBlock>(blocks[0]);
            // Copied out first, because the answer is written into the same block and replaces the
            // function.
            const OoFunction asked = block.function;
            block.status = OoStatus::done;
            // An exchange takes two calls: a request, which is noted here, and a wait that fetches
            // its answer. Waits are not noted.
            if (asked != OoFunction::wait_dispatching) {
                told->emplace_back(asked, trim(as_text(block.request_data)));
                return CallOutcome::called;
            }
            block.function = OoFunction::acknowledge;
            std::ranges::fill(block.request_data, ' ');
            // The answer follows from the request noted last, so a request must have come before
            // the first wait; back() on an empty list is undefined.
            if (told->back().first == OoFunction::start_wizard) {
                block.block_size = 0;
                // The process and block numbers take the place of /PID and /ShMem. The 7 repeats
                // Wizard's private block_number, so the two have to change together.
                block.block_id = static_cast<std::uint32_t>(wizard.process());
                block.second_id = 7;
            }
            // The data was filled with blanks above, so an empty `compiler` leaves a blank answer.
            if (told->back().first == OoFunction::end_generation)
                std::ranges::copy(compiler, block.request_data.begin());
            return CallOutcome::called;
        });
        return told;
    }

    // Every test finds the import file in place. One that wants none, or another, has to remove or
    // overwrite it before start().
    HandOver() { directory.write("qvwizard.imp", wizard_windows); }

    std::vector<std::string> class_programs() const {
        std::vector<std::string> names;
        for (const std::string& name : directory.names()) {
            // The suffixes count in capitals only: "Tools.cbl", which the painter writes on
            // request, and "orders.cpb" are not among these.
            if (name.ends_with(".CBL") || name.ends_with(".CPY")) names.push_back(name);
        }
        return names;
    }

    int compile(const std::string& name) {
        // Only the syntax is checked, and 0 means that it passed. Changing to the test directory
        // lets COPY find the copybooks beside the source, and the messages go to a file that a
        // test can show on failure.
        const std::string command = "cd '" + directory.path() + "' && cobc -fsyntax-only '" + name + "' 2>errors";
        return std::system(command.c_str());
    }
};

TEST_F(HandOver, AWizardsScreensetIsCompletedSavedWithItsClassProgramsAndTheWizardIsTold) {
    Wizard wizard({});
    start(wizard.command_line());
    ASSERT_TRUE(running());

    EXPECT_EQ(wizard.outcome(), 0);
    const SavedScreenset saved = this->saved("orders.gs");
    // The import itself names WIN-01, so this value comes from the hand-over with its default
    // layout.
    EXPECT_EQ(saved.first_window, "WIN-02");
    EXPECT_THAT(recent_files(), ElementsAre("orders"));
    // The programs take the screenset's name in capitals, "orders.gs" giving ORDERS, with an
    // ending for each kind.
    for (const std::string name : {"ORDERSSpinBtn.CBL", "ORDERSTBar.CBL"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(compile(name), 0) << directory.read("errors");
    }
    // A copybook is checked inside a program.
    directory.write("probe.cbl",
                    "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. PROBE.\n       DATA DIVISION.\n"
                    "       WORKING-STORAGE SECTION.\n       COPY \"ORDERSTBarDefn.CPY\".\n"
                    "       PROCEDURE DIVISION.\n           DISPLAY TB-COUNT\n           STOP RUN.\n");
    EXPECT_EQ(compile("probe.cbl"), 0) << directory.read("errors");
    // The wizard's second layout has a tool bar of its own.
    EXPECT_THAT(directory.read("ORDERSTBarDefn.CPY"), AllOf(HasSubstr("VALUE \"MDI\""), HasSubstr("mode wmn")));
    // Without a target directory the wizard wants no data-block copybook.
    EXPECT_THAT(directory.names(), Not(Contains("orders.cpb")));
}

TEST_F(HandOver, TheFirstLayoutWithATargetGetsItsFirstWindowAndACopybookButNoClassPrograms) {
    // `kinds` alone would bring two class programs; classes = 0 is what keeps them away.
    Wizard wizard({.layout = 2, .kinds = 0x028, .classes = 0, .target = directory.path()});
    start(wizard.command_line());
    EXPECT_EQ(wizard.outcome(), 0);
    EXPECT_EQ(saved("orders.gs").first_window, "WIN-01");
    EXPECT_THAT(directory.read("orders.cpb"), HasSubstr("CUSTOMER"));
    EXPECT_THAT(class_programs(), IsEmpty());
}

/// What the wizard left is imported first; a wizard that then cannot be reached or trusted leaves it unsaved, and
/// nothing of its block is used.
TEST_F(HandOver, AWizardThatCannotBeTrustedOrReachedLeavesItsImportUnsaved) {
    struct Row {
        std::string_view what;
        Wizard::Block block;
        bool names_process;
        const char* process_switch = "/PID";
    };
    // Each row spoils one thing and leaves the rest as the painter accepts it. All five must end
    // in the same message.
    for (const Row& row :
         {Row{"a short block", {.size = 780}, true}, Row{"another process", {.claimed_process = 999'999'999}, true},
          Row{"a switch in other letters", {}, true, "/pid"}, Row{"no process named", {}, false},
          Row{"an event that is no semaphore", {.event_size = 8}, true}}) {
        SCOPED_TRACE(row.what);
        // Nobody tells this wizard, so it may still be waiting when the row ends. Its destructor
        // then kills it and removes its names before the next row.
        Wizard wizard(row.block);
        start(wizard.command_line(row.names_process, row.process_switch));
        EXPECT_EQ(answer(QMessageBox::Ok), "Wizard memory synchronization error");
        ASSERT_TRUE(running());
        EXPECT_EQ(title(), "Quovant - Untitled");
        EXPECT_TRUE(NameClient(library.database()).find("WIN-01")) << "The wizard's windows were not imported";
        EXPECT_THAT(directory.names(), Not(Contains("orders.gs")));
        EXPECT_THAT(class_programs(), IsEmpty());
        choose("File", "Exit");
        // The question shows that the import counts as an unsaved change. No lets the painter end,
        // so that the next row can start another.
        EXPECT_THAT(answer(QMessageBox::No), HasSubstr("Save")) << "The import was not kept for the person";
        EXPECT_FALSE(running());
    }
}

/// The switch alone still hands over what the wizard left, and says that it found no wizard to tell.
TEST_F(HandOver, TheSwitchWithoutTokensImportsAndEndsInTheSynchronizationError) {
    start({"-NS"});
    EXPECT_EQ(answer(QMessageBox::Ok), "Wizard memory synchronization error");
    ASSERT_TRUE(running());
    EXPECT_TRUE(NameClient(library.database()).find("WIN-01"));
    EXPECT_THAT(directory.names(), Not(Contains("orders.gs")));
}

TEST_F(HandOver, TokensOtherThanTheWizardsOwnArePassedOver) {
    Wizard wizard({});
    std::vector<std::string> line = wizard.command_line();
    // -NS stays first, and the two foreign tokens stand between it and the wizard's own.
    line.insert(line.begin() + 1, {"/LANG=EN", "extra"});
    // A second process number after the right one: the wizard is still told, so the first one
    // counts.
    line.push_back("/PID=0000000001");
    start(line);
    ASSERT_TRUE(running());
    EXPECT_EQ(wizard.outcome(), 0);
    EXPECT_EQ(saved("orders.gs").first_window, "WIN-02");
}

TEST_F(HandOver, AWizardWhoseWindowsCannotBeReadLeavesAFreshScreensetThatStillHasItsTexts) {
    // Takes away the file that the fixture's constructor wrote.
    std::filesystem::remove(directory / "qvwizard.imp");
    Wizard wizard({});
    start(wizard.command_line());
    // The importer says what it could not read, then the painter that the hand-over has failed.
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("qvwizard.imp"));
    EXPECT_EQ(answer(QMessageBox::Ok), runtime.messages.text("qvpaint", 400, {"qvwizard.imp"}));
    ASSERT_TRUE(running());
    EXPECT_EQ(title(), "Quovant - Untitled");
    EXPECT_THAT(status(), HasSubstr("Untitled screenset"));
    EXPECT_THAT(directory.names(), Not(Contains("orders.gs")));
    choose("File", "New");
    EXPECT_EQ(title(), "Quovant - Untitled");
}

TEST_F(HandOver, AnImportWithoutWindowsGetsNoFirstWindow) {
    // Replaces the fixture's import by one with a field and no window, so there is nothing that
    // could be made first.
    directory.write("qvwizard.imp", "quovant-screenset 1\nfield CUSTOMER type=alphanumeric size=10\n");
    Wizard wizard({.classes = 0});
    start(wizard.command_line());
    EXPECT_EQ(wizard.outcome(), 0);
    const SavedScreenset saved = this->saved("orders.gs");
    // Without this check, a file that could not be read might pass for one whose first window is
    // empty.
    EXPECT_TRUE(saved.loaded);
    EXPECT_EQ(saved.first_window, "");
}

TEST_F(HandOver, AScreensetThatCannotBeSavedGetsNoFilesButTheWizardIsStillTold) {
    // The folder "nowhere" does not exist, so the save fails, while the target directory does
    // exist. A missing copybook is therefore due to the failed save and not to the lack of a place
    // for it.
    Wizard wizard({.file = "nowhere/orders.gs", .target = directory.path()});
    start(wizard.command_line());
    answer(QMessageBox::Ok);
    EXPECT_EQ(wizard.outcome(), 0);
    EXPECT_THAT(class_programs(), IsEmpty());
    EXPECT_THAT(directory.names(), Not(Contains("orders.cpb")));
    EXPECT_THAT(recent_files(), IsEmpty());
}

TEST_F(HandOver, AScreensetThatCannotBeSavedGoesOnUnderTheWizardsNameWhichTheTitleShowsAndSaveUses) {
    Wizard wizard({.classes = 0, .file = "nowhere/orders.gs"});
    start(wizard.command_line());
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("orders.gs"));
    EXPECT_EQ(wizard.outcome(), 0);
    EXPECT_EQ(title(), "Quovant - orders.gs");

    // Once the folder is there, Save writes the file that the title names, without asking for a name.
    std::filesystem::create_directory(directory / "nowhere");
    choose("File", "Save");
    EXPECT_FALSE(dialog_is_up());
    EXPECT_EQ(saved("nowhere/orders.gs").first_window, "WIN-02");
    EXPECT_EQ(title(), "Quovant - orders.gs");
    choose("File", "Exit");
    EXPECT_FALSE(running()) << "The saved screenset still counts as changed";
}

TEST_F(HandOver, ATemplateThatFailsIsReportedAndTheOthersAreWritten) {
    // A template library of the current directory is used in place of the product's.
    directory.write("programs.mac", "[SPINBTN]\n       IDENTIFICATION DIVISION.\n");
    Wizard wizard({});
    start(wizard.command_line());
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("could not be written"));
    EXPECT_EQ(wizard.outcome(), 0);
    // The local library holds only the part for the spin button, so that program is written, and
    // what the tool bar needs is what gets reported.
    EXPECT_THAT(class_programs(), testing::ElementsAre("ORDERSSpinBtn.CBL"));
}

TEST_F(HandOver, AWizardWhoseOnlyKindNamesNoFileGetsNoClassProgramsWithOrWithoutTheMacroProcessor) {
    // The installed pass has to come first, because the macro processor is removed for the second
    // and not put back.
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "macro processor installed" : "no macro processor");
        if (!installed) runtime.programs.remove("qvmacro");
        Wizard wizard({.kinds = 0x001, .classes = 1});
        start(wizard.command_line());
        ASSERT_TRUE(running());
        // With the processor there, the painter stays up without a message and has to be told to
        // exit. Without it, the painter says so and ends by itself.
        if (installed) {
            EXPECT_FALSE(dialog_is_up());
            choose("File", "Exit");
        } else {
            EXPECT_THAT(answer(QMessageBox::Ok), AllOf(HasSubstr("qvmacro"), HasSubstr("ends now")));
        }
        EXPECT_FALSE(running());
        // The wizard is told in both passes, even when the painter ends for want of the macro
        // processor.
        EXPECT_EQ(wizard.outcome(), 0);
        EXPECT_THAT(class_programs(), IsEmpty());
    }
}

TEST_F(HandOver, AGridTakesTheWizardsColumnsAsFarAsTheBlockHoldsThem) {
    struct Row {
        std::string_view what;
        std::pair<int, int> columns;
        QStringList headings;
    };
    // In the second row the block claims 200 columns but lists two. The grid gets COL1 and COL2,
    // so the columns that the block really holds decide, not the count.
    for (const Row& row : {Row{"as listed", {3, 3}, {"COL1", "COL2", "COL3"}},
                           Row{"a count beyond the block", {200, 2}, {"COL1", "COL2"}}}) {
        SCOPED_TRACE(row.what);
        Wizard wizard({.classes = 0, .size = 1024, .columns = row.columns});
        start(wizard.command_line());
        EXPECT_EQ(wizard.outcome(), 0);
        // The grid keeps its columns in the saved screenset.
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(reopened ? "reopened" : "handed over");
            if (reopened) open("orders.gs");
            // Looked up again in each pass, since open() loads the screenset anew and an earlier
            // pointer cannot be relied on.
            QTableWidget* grid = main_window().findChild<QTableWidget*>();
            ASSERT_NE(grid, nullptr);
            QStringList headings;
            for (int column = 0; column < grid->columnCount(); ++column) {
                headings << grid->horizontalHeaderItem(column)->text();
            }
            EXPECT_EQ(headings, row.headings);
        }
        // Ends this painter, so that the next row can start one with a wizard of its own.
        choose("File", "Exit");
    }
}

TEST_F(HandOver, AToolBarsClassProgramComesWithItsDefinitionCopybook) {
    // Layout 2 makes WIN-01 the first window, and that is the one with the TOOLS control clicked
    // below.
    Wizard wizard({.layout = 2, .classes = 0});
    start(wizard.command_line());
    EXPECT_EQ(wizard.outcome(), 0);
    click("TOOLS");
    choose("Edit", "Properties");
    dialog.set("Program", "Tools").press("Generate Class Program");
    // Two boxes come in turn. Answering No to message 411 does not stop the generation, and
    // message 407 then names the file that was written.
    EXPECT_EQ(answer(QMessageBox::No), runtime.messages.text("qvpaint", 411, {}).value());
    EXPECT_EQ(answer(QMessageBox::Ok), runtime.messages.text("qvpaint", 407, {directory / "Tools.cbl"}).value());
    EXPECT_THAT(directory.read("Tools.cbl"), AllOf(HasSubstr("PROGRAM-ID. Tools."), HasSubstr("mode gns")));
    // With this layout the copybook says "SDI" and gns, where the default layout gives "MDI" and
    // wmn.
    EXPECT_THAT(directory.read("ToolsDefn.CPY"), AllOf(HasSubstr("VALUE \"SDI\""), HasSubstr("mode gns")));
    dialog.cancel();
}

TEST_F(HandOver, AToolBarsClassProgramThatFailsIsReportedThoughItsCopybookIsWritten) {
    Wizard wizard({.layout = 2, .classes = 0});
    start(wizard.command_line());
    EXPECT_EQ(wizard.outcome(), 0);
    // A template library of the current directory is used in place of the product's.
    directory.write("programs.mac", "[TBARDEFN]\n       01 TB-COUNT PIC 9.\n");
    // The small library was put in place after the hand-over, so it affects only the generation
    // below. It has a part for the copybook and none for the program.
    click("TOOLS");
    choose("Edit", "Properties");
    dialog.set("Program", "Tools").press("Generate Class Program");
    EXPECT_EQ(answer(QMessageBox::No), runtime.messages.text("qvpaint", 411, {}).value());
    // The message names the file that failed, and the copybook written in the same generation is
    // kept.
    EXPECT_THAT(answer(QMessageBox::Ok), AllOf(HasSubstr("could not be written"), HasSubstr("Tools.cbl")));
    EXPECT_THAT(directory.read("ToolsDefn.CPY"), HasSubstr("TB-COUNT"));
    dialog.cancel();
}

TEST_F(HandOver, AnActivexControlsClassProgramNamesItsClass) {
    // The default layout makes WIN-02 the first window, which holds GRID. One column is listed, so
    // the block is 1024 bytes long.
    Wizard wizard({.classes = 0, .size = 1024, .columns = std::pair(1, 1)});
    start(wizard.command_line());
    EXPECT_EQ(wizard.outcome(), 0);
    click("GRID");
    choose("Edit", "Properties");
    dialog.set("Program", "GridProg").press("Generate Class Program");
    // The box stands beside the control's property viewer, which lets the painter go on.
    QMessageBox* const box = awaited_message_box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), runtime.messages.text("qvpaint", 407, {directory / "GridProg.cbl"}).value());
    // Clicked directly, and settled afterwards, so that the file is read once the painter has
    // dealt with the box.
    box->button(QMessageBox::Ok)->click();
    settle();
    EXPECT_THAT(directory.read("GridProg.cbl"),
                AllOf(HasSubstr("PROGRAM-ID. GridProg."), HasSubstr("\"GridControl.DataGrid.5\"")));
    dialog.cancel();
    // The viewer goes with the control.
    choose("File", "New");
}

TEST_F(HandOver, TheNewCommandHandsOverToTheWizardThatTheServerStartsAndAnnouncesEachClassProgram) {
    Wizard wizard({});
    // Set up before start(), so that the server can answer as soon as the New command asks for a
    // wizard.
    const auto told = serve(wizard);
    // Started without the wizard's command line: the painter learns the process and block numbers
    // from the server's answer.
    start();
    choose("File", "New");

    EXPECT_EQ(wizard.outcome(), 0);
    EXPECT_EQ(saved("orders.gs").first_window, "WIN-02");
    ASSERT_FALSE(told->empty());
    // The first request is the one that starts the wizard, and its text is the current directory,
    // without the blanks that serve() trims.
    EXPECT_EQ(told->front(), Told(OoFunction::start_wizard, std::filesystem::current_path().string()));
    EXPECT_THAT(*told, Contains(Told(OoFunction::announce_file, directory / "ORDERSSpinBtn.CBL")));
    EXPECT_THAT(*told, Contains(Told(OoFunction::announce_file, directory / "ORDERSTBar.CBL")));
    // The tool bar's copybook is not announced, although its program is.
    EXPECT_THAT(*told, Not(Contains(Told(OoFunction::announce_file, directory / "ORDERSTBarDefn.CPY"))));
    EXPECT_EQ(told->back().first, OoFunction::end_generation);
}

TEST_F(HandOver, DataAccessBringsItsClassesAndTheCompilersConverter) {
    // A compiler directory made for this test, which holds nothing but the converter. The copy
    // checked below can therefore be traced to COBDIR by its contents.
    const std::string compiler = directory / "compiler";
    std::filesystem::create_directories(compiler + "/lib");
    directory.write("compiler/lib/nmcnvrto.obj", "converter");
    runtime.environment.set("COBDIR", compiler);
    // kinds = 0 asks for no other class programs, so the two checked below come from data access
    // alone.
    Wizard wizard({.kinds = 0, .target = directory / "project", .data_access = 1, .data_access_text = "Customers"});
    // This path differs from the COBDIR set above, which lets the last check see that the server's
    // answer has replaced it.
    const auto told = serve(wizard, "/opt/compiler");
    start(wizard.command_line());
    EXPECT_EQ(wizard.outcome(), 0);

    EXPECT_EQ(directory.read("nmcnvrto.obj"), "converter");
    EXPECT_THAT(class_programs(), testing::ElementsAre("ORDERSDAListBx.CBL", "ORDERSDAWindow.CBL"));
    // A superset leaves room for other requests, such as the one that ends the generation, and
    // does not look at the order.
    EXPECT_THAT(*told, testing::IsSupersetOf({Told(OoFunction::announce_file, directory / "project"),
                                              Told(OoFunction::announce_project, "project"),
                                              Told(OoFunction::announce_file, "Customers"),
                                              Told(OoFunction::announce_file, "rowclln.cbl"),
                                              Told(OoFunction::announce_object_file, "nmcnvrto.obj")}));
    // The server's answer at the end says where the compiler is from now on.
    EXPECT_EQ(runtime.environment.get("COBDIR"), "/opt/compiler");
}

/// A wizard starts the painter for a job of its own: the desktop that the person left is neither brought back nor
/// written over, whatever the settings say.
TEST_F(HandOver, TheDesktopThatThePersonLeftStaysOutOfAWizardsRunAndIsKeptForTheNext) {
    // Switched on so that the missing windows below are due to the wizard's run and not to the
    // settings.
    configure("AUTO RESTART", "YES");
    const std::string last_desktop =
        "[QVINIT]\nDesktopStatus                  00001\nWindowsList                    01200  00800 02800 02000 1 0\n"
        "ControlsList                   02080  00560 00000 00000 1 0\n";
    // Added after the settings already in the file, which have to stay there for AUTO RESTART to
    // count.
    directory.write("qv.cfg", directory.read("qv.cfg") + last_desktop);
    Wizard wizard({});
    start(wizard.command_line());
    ASSERT_TRUE(running());
    EXPECT_EQ(wizard.outcome(), 0);
    EXPECT_EQ(shown_window("Windows"), nullptr);
    EXPECT_EQ(shown_window("Control Order"), nullptr);
    EXPECT_NE(main_window().centralWidget()->height(), 0) << "the workspace stays, as the options have it";
    EXPECT_FALSE(main_window().centralWidget()->isHidden());

    choose("File", "Exit");
    ASSERT_TRUE(succeeded());
    // Read after the exit, so that anything the painter writes as it ends is covered too. The
    // section must still be there character for character.
    EXPECT_THAT(directory.read("qv.cfg"), HasSubstr(last_desktop));
}

TEST_F(HandOver, TheNewCommandGivesAFreshScreensetWhenNoWizardStarts) {
    // No server is set up and no wizard runs, so the New command has nothing to hand over from and
    // gives an empty screenset without a message.
    start();
    choose("File", "New");
    EXPECT_FALSE(dialog_is_up());
    EXPECT_EQ(title(), "Quovant - Untitled");
}

}  // namespace
}  // namespace qv::test
