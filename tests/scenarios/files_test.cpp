/*
 * Tests how the painter saves, exports, opens, backs up and exits, by choosing menu items,
 * answering the dialogs that follow and reading the files back. The fixture puts x.gs in the
 * test's directory, with one window ORDERS that holds one control, OK. A check box drawn later is
 * called CHECK1, so the controls in a file tell which state of the work was written to it. Dialogs
 * must be answered in the order in which they come up. Disk failures are injected through `files`,
 * and the backup tests put a clock of their own into `runtime` before they start the painter.
 */
#include <fstream>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "dialog_driver.h"
#include "interfaces/painter/control_block.h"
#include "painting.h"
#include "runtime/file_hold.h"
#include "support/header_traffic.h"

namespace qv::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Filing : public Painting {
public:
    // Runs before the test body, so a test can replace, rename or copy x.gs before the painter
    // starts.
    Filing() { write_screenset(directory / "x.gs", {{"ORDERS", {"OK"}}}); }

    // Leaves the painter ahead of the disk: ORDERS has OK and CHECK1 in the painter, but only OK
    // in x.gs.
    void start_and_change() {
        start({"x"});
        draw("Check box", "ORDERS", {120, 120});
    }

    // Lets every operation called "write" fail as on a full disk. A test that needs a later write
    // to succeed calls `files.mend()` first.
    void fill_the_disk() { files.fail_operation("write", FileStatus::no_space); }

    /// On 10 January 2024, at this local time.
    static void written_at(const std::filesystem::path& file, int hour, int minute) {
        // `tm_mon` counts from 0 and `tm_year` from 1900, so 0 and 124 stand for January 2024.
        std::tm at{.tm_sec = 0, .tm_min = minute, .tm_hour = hour, .tm_mday = 10, .tm_mon = 0, .tm_year = 124};
        // A negative value has `mktime` find out whether summer time applies. With 0 or 1 the
        // moment could be an hour off the local time asked for, and a test below looks for "09:15"
        // in a message.
        at.tm_isdst = -1;
        const auto moment = std::chrono::system_clock::from_time_t(std::mktime(&at));
        // File times have a clock of their own, whose epoch may differ from the system clock's, so
        // the moment is converted and not just copied.
        std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(moment));
    }

    // The last `count` entries of the File menu, which must have at least that many. With 3 and
    // one recent file they are "1 x", "-" and "Exit".
    Names end_of_file_menu(std::size_t count) {
        // Kept in a variable because both iterators below must come from the same list.
        const Names items = items_of("File");
        return {items.end() - count, items.end()};
    }
};

TEST_F(Filing, ExitAsksAndStaysUntilTheWorkIsSavedOrGivenUp) {
    start_and_change();
    choose("File", "Exit");
    EXPECT_THAT(answer(QMessageBox::Cancel), HasSubstr("x.gs"));

    fill_the_disk();
    choose("File", "Exit");
    // Yes starts a save that fails on the full disk, so the next dialog is the failure message and
    // no longer the question.
    answer(QMessageBox::Yes);
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("could not be written"));
    ASSERT_TRUE(running());
    // The painter must not only be running but still react: the click has to reach the status
    // line.
    click("OK");
    EXPECT_THAT(status(), HasSubstr("OK"));

    files.mend();
    // Closing the window must ask the same question as the menu item. `settle` comes before the
    // answer so that the close has been handled and the question is up.
    main_window().close();
    settle();
    answer(QMessageBox::Yes);
    EXPECT_FALSE(running());
    EXPECT_THAT(saved("x.gs").controls_of("ORDERS"), ElementsAre("OK", "CHECK1"));
}

TEST_F(Filing, AFailedSaveSaysWhyAndOnlyThenThatTheFileThatWasThereIsUnchanged) {
    start_and_change();
    fill_the_disk();
    choose("File", "Save");
    const std::string full = answer(QMessageBox::Ok);
    EXPECT_THAT(full, AllOf(HasSubstr("could not be written to " + (directory / "x.gs")), HasSubstr("the disk is full"),
                            HasSubstr("The file that was there is unchanged")));

    // The folder exists, so the only thing that can stop the save below is the injected refusal.
    std::filesystem::create_directory(directory / "locked");
    // Replaces the full disk by a refusal to open anything under "locked"; all other operations go
    // through.
    files.fail_when([&](std::string_view operation, const std::string& path) {
        return operation == "open" && path.starts_with(directory / "locked") ? FileStatus::denied : FileStatus::ok;
    });
    save_as("locked/fresh");
    const std::string refused = answer(QMessageBox::Ok);
    EXPECT_THAT(refused, AllOf(HasSubstr("fresh.gs"), HasSubstr("read-only")));
    // There was no fresh.gs before, so the message must not speak of a file that stayed as it was.
    EXPECT_THAT(refused, Not(HasSubstr("unchanged")));
    EXPECT_THAT(refused, Not(HasSubstr("could not be opened")));
    files.mend();
}

TEST_F(Filing, AScreensetWithoutAnIdentifierGetsOneFromTheFileThatASaveWritesNotFromOneThatFailed) {
    start();
    draw_window();
    EXPECT_THAT(fail_to_save_as("fresh"), HasSubstr("fresh.gs"));
    save_as("customer-orders");
    // Had the failed attempt already set the identifier, it would come from "fresh" and the second
    // save would have kept it.
    EXPECT_EQ(saved("customer-orders.gs").id, "CUSTOMER");
}

TEST_F(Filing, ASaveOverAFileThatAnotherProgramReplacedAsksFirstAndOffersAnotherName) {
    write_screenset(directory / "other.gs", {{"OTHER", {"NO"}}});
    start_and_change();
    // Puts a different file under the name x.gs while the painter has the first one open. Its
    // window OTHER tells the two apart.
    std::filesystem::rename(directory / "other.gs", directory / "x.gs");

    choose("File", "Save");
    EXPECT_THAT(answer(QMessageBox::No), AllOf(HasSubstr("x.gs"), HasSubstr("Another program")));
    // No is not the end of the save: it leads to the chooser for another name. Cancelling that
    // must leave the other program's file as it is.
    ASSERT_TRUE(dialog_is_up());
    cancel_dialog();
    EXPECT_THAT(saved("x.gs").controls_of("OTHER"), ElementsAre("NO"));

    choose("File", "Save");
    EXPECT_THAT(answer(QMessageBox::Yes), HasSubstr("Another program"));
    EXPECT_THAT(saved("x.gs").controls_of("ORDERS"), ElementsAre("OK", "CHECK1"));
    draw("Check box", "ORDERS", {120, 160});
    choose("File", "Save");
    // After the agreed replacement x.gs is the painter's own file again, so the second save has
    // nothing to ask.
    EXPECT_FALSE(dialog_is_up());
    EXPECT_THAT(saved("x.gs").controls_of("ORDERS"), ElementsAre("OK", "CHECK1", "CHECK2"));
}

TEST_F(Filing, SavesBesideTheFileThatItOpenedThoughTheFoldersNameHasABackslash) {
    // One folder whose name contains a backslash, and beside it a folder y inside x. If the
    // backslash were taken for a separator, the save would land in the second one.
    std::filesystem::create_directories(directory / "x\\y");
    std::filesystem::create_directories(directory / "x/y");
    std::filesystem::copy_file(directory / "x.gs", directory / "x\\y/s.gs");
    std::filesystem::copy_file(directory / "x.gs", directory / "x/y/s.gs");
    // Read before the painter starts, to show at the end that not a byte of the second file
    // changed.
    const std::string lookalike = directory.read("x/y/s.gs");
    start({directory / "x\\y/s.gs"});
    draw("Check box", "ORDERS", {120, 120});
    choose("File", "Save");
    EXPECT_FALSE(dialog_is_up());
    EXPECT_EQ(directory.read("x/y/s.gs"), lookalike);
    EXPECT_THAT(saved("x\\y/s.gs").controls_of("ORDERS"), ElementsAre("OK", "CHECK1"));
}

TEST_F(Filing, ASaveReadsAndWritesTheHeaderNoMoreThanItNeeds) {
    // The database reads the header and writes it once; the painter shows the new save counter from what the save
    // answers, and knows from what it last saw that the screenset has an identifier. A screenset without one gets it
    // first: the painter reads the header to write it whole, and the database keeps the header's texts through that
    // write by reading them.
    struct Save {
        const char* which;
        int reads;
        int writes;
    };
    start_and_change();
    // An ordinary save costs one read and one write. The first save adds the painter's read and
    // write of the whole header and the database's read of its texts: 1 + 1 + 1 reads and 1 + 1
    // writes.
    for (const auto& [which, reads, writes] : {Save{"the first, which names it", 3, 2}, Save{"the next", 1, 1}}) {
        // A new counter for each turn, made after the painter has started, so that neither opening
        // the file nor the save before is counted.
        const HeaderTraffic traffic(library.store());
        choose("File", "Save");
        EXPECT_EQ(traffic.reads, reads) << which;
        EXPECT_EQ(traffic.writes, writes) << which;
    }
    EXPECT_EQ(saved("x.gs").id, "X");
}

TEST_F(Filing, AnImportThatTakesTheIdentifierAwayHasTheNextSaveGiveOneAgain) {
    // Exported from a screenset that has no identifier, the definitions leave the one they go into without one.
    start({"x"});
    // Writes x.imp, which the clipboard step below reads. It has to be made while x is still open.
    choose("File", "Export");
    choose("File", "New");
    if (dialog_is_up()) cancel_dialog();
    save_as("orders");
    ASSERT_EQ(saved("orders.gs").id, "ORDERS");

    // The clipboard carries the path of the file, not the definitions themselves.
    QApplication::clipboard()->setText(QString::fromStdString(directory / "x.imp"));
    choose("File", "Definitions from the Clipboard's File");
    choose("File", "Save");
    // The same identifier as before the import is expected, because the file name that it is made
    // from has not changed.
    EXPECT_EQ(saved("orders.gs").id, "ORDERS");
}

TEST_F(Filing, ExportAsksBeforeReplacingAFileAndSaysWhatItWrote) {
    const std::string own = directory / "x.imp";
    directory.write("x.imp", "edited by hand\n");
    start({"x"});
    // Taken from the message file with the path filled in, so the whole question is compared and
    // not just a part of it.
    const auto question = runtime.messages.text("qvpaint", 438, {own}).value();

    choose("File", "Export");
    auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // No must be the default, so that a hasty Enter does not destroy a file edited by hand. The
    // cast gives both sides the same pointer type for the comparison.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
    EXPECT_EQ(answer(QMessageBox::No), question);
    // No offers the chooser, and the export goes to the name given there while x.imp keeps its
    // text.
    choose_file(directory / "y.imp");
    EXPECT_EQ(directory.read("x.imp"), "edited by hand\n");
    EXPECT_THAT(directory.read("y.imp"), HasSubstr("ORDERS"));
    EXPECT_THAT(status(), HasSubstr("Exported to " + directory / "y.imp"));

    choose("File", "Export");
    EXPECT_EQ(answer(QMessageBox::No), question);
    // Cancelling the chooser after No must leave x.imp alone as well.
    cancel_dialog();
    EXPECT_EQ(directory.read("x.imp"), "edited by hand\n");

    choose("File", "Export");
    EXPECT_EQ(answer(QMessageBox::Yes), question);
    EXPECT_FALSE(dialog_is_up());
    EXPECT_THAT(directory.read("x.imp"), AllOf(HasSubstr("ORDERS"), Not(HasSubstr("edited by hand"))));
    EXPECT_THAT(status(), HasSubstr("Exported to " + own));
}

TEST_F(Filing, TheImportChooserListsTheFileThatExportJustWrote) {
    // A file that the chooser's filter has to leave out. Without it the test could not tell a
    // filtered list from a full one.
    directory.write("notes.txt", "not a screenset\n");
    start({"x"});
    choose("File", "Export");
    ASSERT_THAT(directory.read("x.imp"), HasSubstr("ORDERS"));

    choose("File", "Definitions");
    auto* const chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    EXPECT_THAT(chooser->selectedNameFilter().toStdString(), HasSubstr("(*.imp)"));
    // What the list shows, once the folder has been read.
    auto* const list = chooser->findChild<QListView*>("listView");
    ASSERT_NE(list, nullptr);
    // Reads the rows again on each call, because the file dialog fills its list while events are
    // processed. The files are children of the list's root index, not of the model's top level.
    const auto listed = [&] {
        Names names;
        const QModelIndex folder = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(folder); ++row) {
            names.push_back(list->model()->index(row, 0, folder).data().toString().toStdString());
        }
        return names;
    };
    // Runs the event loop until the first row appears. Checking at once could find an empty list.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listed().empty(); }));
    EXPECT_THAT(listed(), AllOf(Contains("x.imp"), Not(Contains("notes.txt"))));
    cancel_dialog();
}

TEST_F(Filing, ExitOffersTheCopybookOfADataBlockChangedAndSavedSinceItWasGenerated) {
    start({"x"});
    choose("Screenset", "Data Block");
    QWidget* const editor = shown_window("Data definition");
    ASSERT_NE(editor, nullptr);
    editor->findChild<QLineEdit*>("name")->setText("CUST");
    const QList<QPushButton*> buttons = editor->findChildren<QPushButton*>();
    // Compares the text of each button, in which the ampersand that marks the shortcut key is
    // still present.
    const auto add = std::ranges::find(buttons, QString("&Add"), &QPushButton::text);
    ASSERT_NE(add, buttons.end());
    (*add)->click();
    editor->close();
    settle();
    // With the design saved, the question at Exit can only be the one about the copybook.
    choose("File", "Save");
    const auto question = runtime.messages.text("qvpaint", 21, {}).value();

    choose("File", "Exit");
    EXPECT_EQ(answer(QMessageBox::Cancel), question);
    ASSERT_TRUE(running());
    // Cancel stops the exit and writes nothing; the same question must come again at the next
    // Exit.
    EXPECT_FALSE(std::filesystem::exists(directory / "x.cpb"));

    choose("File", "Exit");
    EXPECT_EQ(answer(QMessageBox::Yes), question);
    choose_file(directory / "x.cpb");
    // Yes goes on to the chooser, and the painter ends once the copybook has its name.
    EXPECT_FALSE(running());
    EXPECT_THAT(directory.read("x.cpb"), HasSubstr("CUST"));
}

TEST_F(Filing, ACopybookThatCannotBeWrittenSaysWhyAsASaveDoes) {
    start({"x"});
    fill_the_disk();
    choose("File", "Data Block Copybook");
    choose_file("x");
    const std::string full = answer(QMessageBox::Ok);
    files.mend();
    EXPECT_THAT(full, AllOf(HasSubstr("could not be written to " + (directory / "x.cpb")),
                            HasSubstr("the disk is full"), Not(HasSubstr("result"))));
    // The failed write must not leave an empty or partial copybook behind.
    EXPECT_FALSE(std::filesystem::exists(directory / "x.cpb"));
}

TEST_F(Filing, AGeneratedCopybookIsAnnouncedAndReplacingOneIsTheDefaultAnswer) {
    start({"x"});
    choose("File", "Data Block Copybook");
    choose_file("x");
    EXPECT_THAT(status(), HasSubstr("Written: " + (directory / "x.cpb")));
    ASSERT_TRUE(std::filesystem::exists(directory / "x.cpb"));

    // Enter answers the question whether to replace it.
    directory.write("x.cpb", "old");
    choose("File", "Data Block Copybook");
    // Return presses whichever button is the default. That "old" is gone afterwards therefore
    // shows that the default is to replace.
    person.choose_file("x").type(Qt::Key_Return);
    settle();
    EXPECT_FALSE(dialog_is_up());
    EXPECT_NE(directory.read("x.cpb"), "old");
}

TEST_F(Filing, NothingMadeFromTheScreensetIsWrittenOverItsOwnFile) {
    struct Output {
        const char* item;
        // The answer to a dialog that comes before the chooser, or empty where the chooser comes
        // at once.
        std::optional<QMessageBox::StandardButton> first_answer;
    };
    // Makes Export ask about its usual file first; the answer No then leads to the chooser, where
    // x.gs can be typed.
    directory.write("x.imp", "edited by hand\n");
    {
        // Another painter had the file open, so this one holds none: only the painter itself guards the file now.
        const auto other_painter = FileHold::take(files, "x.gs");
        start({"x"});
        EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("Another painter"));
    }
    for (const auto& [item, first_answer] :
         {Output{"Data Block Copybook", std::nullopt}, Output{"Export", QMessageBox::No},
          Output{"Save As Run-time", QMessageBox::Ok}}) {
        choose("File", item);
        if (first_answer) answer(*first_answer);
        // Enter agrees that the chooser replace the file that is there.
        person.choose_file("x.gs").type(Qt::Key_Return);
        settle();
        // The chooser has already agreed to replace the file, so this refusal is the last thing
        // between the output and the design.
        EXPECT_THAT(answer(QMessageBox::Ok), AllOf(HasSubstr(directory / "x.gs"), HasSubstr("you are working on")))
            << item;
        EXPECT_FALSE(dialog_is_up()) << item;
        EXPECT_THAT(saved("x.gs").controls_of("ORDERS"), ElementsAre("OK")) << item;
    }
    EXPECT_EQ(title(), "Quovant - x.gs");
}

TEST_F(Filing, TheCopybookAndTheTextFormReplaceTheFilesThatTheSwitchesWroteWithTheirExtensionsInUpperCase) {
    // Where names differ by case, x.CPB and x.cpb can exist side by side. The last check makes
    // sure that no second, lower-case file appeared next to the old one.
    directory.write("x.CPB", "old");
    directory.write("x.IMP", "old");
    start({"x"});
    choose("File", "Data Block Copybook");
    // Enter takes the name offered, and then agrees to replace the file.
    person.type(Qt::Key_Return).type(Qt::Key_Return);
    settle();
    EXPECT_FALSE(dialog_is_up());
    EXPECT_THAT(status(), HasSubstr(directory / "x.CPB"));

    choose("File", "Export");
    EXPECT_THAT(answer(QMessageBox::Yes), HasSubstr(directory / "x.IMP"));
    EXPECT_THAT(directory.read("x.IMP"), HasSubstr("ORDERS"));
    EXPECT_NE(directory.read("x.CPB"), "old");
    EXPECT_THAT(directory.names(), AllOf(Not(Contains("x.cpb")), Not(Contains("x.imp"))));
}

TEST_F(Filing, NewGoesOnOnlyAfterASave) {
    start_and_change();
    choose("File", "New");
    answer(QMessageBox::Yes);
    // Giving up the chooser gives up the save, and New with it: the design must still be there for
    // the next attempt.
    cancel_dialog();

    fill_the_disk();
    choose("File", "New");
    answer(QMessageBox::Yes);
    choose_file("y");
    answer(QMessageBox::Ok);
    EXPECT_EQ(title(), "Quovant - x.gs");
    // The failed save to y must not enter the recent files either, so x is still the only one.
    EXPECT_THAT(end_of_file_menu(3), ElementsAre("1 x", "-", "Exit"));

    files.mend();
    choose("File", "New");
    answer(QMessageBox::Yes);
    choose_file("z");
    EXPECT_EQ(title(), "Quovant - Untitled");
    // Only after the save to z has succeeded is the old window gone from the painter.
    EXPECT_EQ(handle_of("ORDERS"), GuiHandle::none);
    EXPECT_THAT(saved("z.gs").controls_of("ORDERS"), Contains("CHECK1"));
}

TEST_F(Filing, ARunTimeSaveLeavesTheDesignUnsaved) {
    start_and_change();
    choose("File", "Save As Run-time");
    // Agrees to the message that comes before the chooser of a run-time save.
    answer(QMessageBox::Ok);
    choose_file("x");
    EXPECT_THAT(directory.names(), Contains("x.rs"));
    EXPECT_EQ(title(), "Quovant - x.gs");

    choose("File", "Exit");
    // The file x.rs does not count as a save of the design, so Exit still has to warn about the
    // new check box.
    EXPECT_THAT(answer(QMessageBox::No), HasSubstr("not saved"));
}

TEST_F(Filing, AnErrorFileThatWasTakenAwayStaysAwayWhenTheScreensetIsOpenedAgain) {
    start({"x"});
    DialogDriver dialog{*this};
    choose("Screenset", "Resource Files");
    // The test never typed this name, yet it is there. An emptied field must therefore be stored
    // in a way that opening the file does not fill again.
    EXPECT_EQ(dialog.value("Error messages"), "qverror.err");
    dialog.set("Error messages", "").ok();
    choose("File", "Save");

    // New drops the design from the painter, so the value seen next comes from the file and not
    // from memory.
    choose("File", "New");
    open("x.gs");
    choose("Screenset", "Resource Files");
    EXPECT_EQ(dialog.value("Error messages"), "");
    dialog.cancel();
}

TEST_F(Filing, ARunTimeSaveDoesNotReplaceTheDesignThatItIsMadeFrom) {
    start_and_change();
    choose("File", "Save As Run-time");
    answer(QMessageBox::Ok);
    choose_file("x.gs");
    // Yes agrees to replace the existing file; the painter's own refusal follows as a second
    // message.
    EXPECT_THAT(answer(QMessageBox::Yes), HasSubstr("x.gs"));
    EXPECT_THAT(answer(QMessageBox::Ok),
                AllOf(HasSubstr("x.gs"), HasSubstr("you are working on"), Not(HasSubstr("Another"))));
    EXPECT_THAT(saved("x.gs").controls_of("ORDERS"), ElementsAre("OK"));
}

TEST_F(Filing, AFileThatCannotBeOpenedLeavesAnUntitledScreenset) {
    directory.write("bad.gs", "?");
    start({"absent"});
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("absent.gs"));

    open("x.gs");
    // A cancelled Open changes nothing, unlike the failed one below.
    choose("File", "Open");
    cancel_dialog();
    EXPECT_EQ(title(), "Quovant - x.gs");

    open("bad.gs");
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("bad.gs"));
    // A failed Open does not go back to the screenset before it: x.gs is closed and its window is
    // gone.
    EXPECT_EQ(title(), "Quovant - Untitled");
    EXPECT_EQ(handle_of("ORDERS"), GuiHandle::none);
}

TEST_F(Filing, AFileThatOpensWithNothingToShowSaysWhy) {
    // Its windows load, but its header names none of them as the first.
    std::ifstream damaged(QV_CORPUS_DIR "/screenset/stray_blob_handle.gs", std::ios::binary);
    // Stream buffer iterators copy every byte; formatted reading would skip those that look like
    // white space.
    directory.write("damaged.gs", std::string(std::istreambuf_iterator<char>(damaged), {}));
    start({"damaged"});
    EXPECT_THAT(answer(QMessageBox::Ok), AllOf(HasSubstr("damaged.gs"), HasSubstr("names no first window"),
                                               HasSubstr("Object List"), HasSubstr("First Window")));
    EXPECT_EQ(title(), "Quovant - damaged.gs");
    EXPECT_EQ(handle_of("W"), GuiHandle::none);
    // Behind the warning, the empty surface says the same and where the windows are, not how to begin.
    settle();
    std::string shown;
    for (const QLabel* label : main_window().findChildren<QLabel*>()) {
        // Only labels on view count, so a text that the surface holds but does not show cannot
        // satisfy or spoil the check.
        if (label->isVisible()) shown += label->text().toStdString() + '\n';
    }
    EXPECT_THAT(shown, AllOf(HasSubstr("No window is shown"), HasSubstr("names no first window"), HasSubstr("Ctrl+L"),
                             Not(HasSubstr("Start with a window"))));
}

TEST_F(Filing, AFourthRecentFileGoesBeforeTheSeparatorAndExit) {
    // Fills three places of the recent files. Opening x.gs takes the first and moves each of the
    // others down by one, so /a/R&D@EXIT-PD goes from 1 to 2.
    directory.write("qv.cfg",
                    "[QVDEFN]\nDISPLAY PRODUCT INFORMATION\tNO\nDESKTOP MODE ON\tNO\n"
                    "[RECENTLY-USED-FILES-LIST]\n1\t/a/R&D@EXIT-PD.gs\n2\t/b/two.rs\n3\t/c/three.gs\n");
    start();
    open("x.gs");
    // Four files, the separator and Exit make six. The extension .gs is left out of the names,
    // while .rs is shown.
    EXPECT_THAT(end_of_file_menu(6), ElementsAre("1 x", "2 /a/R&D@EXIT-PD", "3 /b/two.rs", "4 /c/three", "-", "Exit"));

    // The name contains both an ampersand and the word EXIT. It must still open its own file, as
    // the full path in the message shows, and not act as Exit.
    choose("File", "2 /a/R&D@EXIT-PD");
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("/a/R&D@EXIT-PD.gs"));
}

TEST_F(Filing, TheExitItemIsNamedByTheFirstWordOfItsTextUpToThirtyCharacters) {
    // A product directory whose painter texts name Exit by a word of 35 characters followed by more.
    const std::filesystem::path product = installation_directory() + "/share/quovant";
    const std::filesystem::path own = directory / "product";
    // Fills a directory with links to everything in another except one name. That name is left
    // free for a changed version, so the installed files are not touched.
    const auto link_all_but = [](const std::filesystem::path& from, const std::filesystem::path& to,
                                 std::string_view kept_apart) {
        std::filesystem::create_directories(to);
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            if (entry.path().filename() != kept_apart) {
                std::filesystem::create_symlink(entry, to / entry.path().filename());
            }
        }
    };
    link_all_but(product, own, "messages");
    link_all_but(product / "messages", own / "messages", "qvpaint.msg");
    std::ifstream texts(product / "messages/qvpaint.msg");
    std::ofstream changed(own / "messages/qvpaint.msg");
    // Two characters and 33 make the 35. The first 30 are "E~" and 28 times x, and without the
    // tilde the menu shows E and 28 times x.
    const std::string word = "E~" + std::string(33, 'x');
    for (std::string line; std::getline(texts, line);) {
        // The blank after the number keeps a longer number that begins with 255 from matching.
        changed << (line.starts_with("255 ") ? "255 " + word + " now" : line) << '\n';
    }
    // Writes out what is still buffered, as the painter reads the file while this stream is still
    // in scope.
    changed.close();
    // Has to come before the start, so that the painter finds the changed texts.
    runtime.environment.set("QVGDIR", own.string());

    start({"x"});
    EXPECT_THAT(end_of_file_menu(1), ElementsAre("E" + std::string(28, 'x')));
}

TEST_F(Filing, ABackupLeavesTheFileHeldAndTheWorkUnsaved) {
    std::time_t now = 0;
    // Captures the variable by reference, so adding to `now` moves the painter's time forward
    // without any waiting.
    runtime.clock = [&] { return now; };
    start_and_change();
    EXPECT_THAT(directory.names(), Not(Contains("x.gs$")));

    // Five minutes make the backup due, and the click that follows gives the painter an occasion
    // to write it.
    now += 5 * 60;
    click("OK");
    EXPECT_THAT(status(), HasSubstr("x.gs$"));
    EXPECT_THAT(saved("x.gs$").controls_of("ORDERS"), Contains("CHECK1"));
    // The painter must keep its hold on x.gs through the backup, so a second taker is turned away.
    EXPECT_EQ(FileHold::take(files, "x.gs").error(), FileStatus::held);

    choose("File", "Exit");
    EXPECT_THAT(answer(QMessageBox::No), HasSubstr("not saved"));
    // The new check box is in the backup alone; leaving with No keeps it out of the design file.
    EXPECT_THAT(saved("x.gs").controls_of("ORDERS"), ElementsAre("OK"));
}

TEST_F(Filing, ARunTimeSaveKeepsTheBackupOfTheWorkThatItLeavesUnsaved) {
    std::time_t now = 0;
    runtime.clock = [&] { return now; };
    start_and_change();
    now += 5 * 60;
    click("OK");
    ASSERT_THAT(directory.names(), Contains("x.gs$"));

    // The painter cannot open a run-time screenset, so the backup is still the only copy of the new check box.
    choose("File", "Save As Run-time");
    answer(QMessageBox::Ok);
    choose_file("z");
    EXPECT_THAT(directory.names(), Contains("z.rs"));
    EXPECT_THAT(saved("x.gs$").controls_of("ORDERS"), Contains("CHECK1"));

    // Work goes on as z.gs, whose backup takes the place of the one before.
    now += 5 * 60;
    click("OK");
    EXPECT_THAT(saved("z.gs$").controls_of("ORDERS"), Contains("CHECK1"));
    EXPECT_THAT(directory.names(), Not(Contains("x.gs$")));

    // Once z.gs itself holds the check box, its backup is no longer needed and goes away.
    choose("File", "Save");
    EXPECT_THAT(saved("z.gs").controls_of("ORDERS"), Contains("CHECK1"));
    EXPECT_THAT(directory.names(), Not(Contains("z.gs$")));
}

TEST_F(Filing, AScreensetSavedAsItsOwnBackupIsNeitherBackedUpOverNorRemoved) {
    std::time_t now = 0;
    runtime.clock = [&] { return now; };
    start_and_change();
    now += 5 * 60;
    click("OK");
    // The name is already taken by the backup just written, hence the question whether to replace
    // it.
    save_as("x.gs$");
    EXPECT_THAT(answer(QMessageBox::Yes), HasSubstr("x.gs$"));
    EXPECT_THAT(saved("x.gs$").controls_of("ORDERS"), ElementsAre("OK", "CHECK1"));

    // The backup of this screenset would be its own file, which only a save may replace.
    draw("Check box", "ORDERS", {120, 160});
    now += 5 * 60;
    click("OK");
    // No question and no failure message may come up when the backup falls due, and the save that
    // follows must find its file as it left it.
    EXPECT_FALSE(dialog_is_up());
    choose("File", "Save");
    EXPECT_THAT(saved("x.gs$").controls_of("ORDERS"), ElementsAre("OK", "CHECK1", "CHECK2"));
}

/// A painter that ended without saving left its backup behind. The next one to open the screenset says where it is
/// and from when, and keeps it under a name that the chooser shows, before a backup of its own takes its place.
TEST_F(Filing, ABackupThatAnEndedPainterLeftIsOfferedAndKeptWhereTheChooserFindsIt) {
    write_screenset(directory / "x.gs$", {{"ORDERS", {"OK", "CHECK1"}}});
    // The times decide whether the backup is offered. 09:15 is later than 08:00, so it may hold
    // work that the file lacks; at 07:00, further down, it is passed over in silence.
    written_at(directory / "x.gs", 8, 0);
    written_at(directory / "x.gs$", 9, 15);
    std::time_t now = 0;
    runtime.clock = [&] { return now; };
    start({"x"});
    EXPECT_THAT(answer(QMessageBox::Yes), AllOf(HasSubstr(directory / "x.gs$"), HasSubstr("2024-01-10 09:15"),
                                                HasSubstr(directory / "x-backup.gs")));
    EXPECT_THAT(saved("x-backup.gs").controls_of("ORDERS"), ElementsAre("OK", "CHECK1"));
    // The backup was renamed and not copied, which frees the name x.gs$ for this painter's own.
    EXPECT_THAT(directory.names(), Not(Contains("x.gs$")));

    draw("Check box", "ORDERS", {120, 120});
    now += 5 * 60;
    click("OK");
    // The new backup takes the usual name and leaves the one that was kept untouched.
    EXPECT_THAT(saved("x.gs$").controls_of("ORDERS"), ElementsAre("OK", "CHECK1"));
    EXPECT_THAT(saved("x-backup.gs").controls_of("ORDERS"), ElementsAre("OK", "CHECK1"));
    choose("File", "Exit");
    answer(QMessageBox::No);
    ASSERT_FALSE(running());

    // One older than the screenset's file was made needless by a save; one of an untitled screenset is offered too,
    // and No leaves it where it is.
    write_screenset(directory / "x.gs$", {{"ORDERS", {"OK"}}});
    written_at(directory / "x.gs$", 7, 0);
    start({"x"});
    EXPECT_FALSE(dialog_is_up());
    choose("File", "Exit");
    ASSERT_FALSE(running());

    write_screenset(directory / "qv.gs$", {{"DRAFT", {}}});
    start();
    EXPECT_THAT(answer(QMessageBox::No), HasSubstr(directory / "qv.gs$"));
    EXPECT_THAT(saved("qv.gs$").windows, Contains(testing::Key("DRAFT")));
    EXPECT_THAT(directory.names(), Not(Contains("qv-backup.gs")));
}

TEST_F(Filing, AutoRestartBringsBackTheScreensetAndItsCurrentObject) {
    configure("AUTO RESTART", "YES");
    start({"x"});
    main_window().resize(900, 640);
    // Makes OK the current object, which the next runs must bring back.
    click("OK");
    choose("File", "Exit");

    Names settings;
    // Two restarts, so that the settings written after one can be compared with those after the
    // next. Any difference would mean that restoring a session alters it.
    for (int run = 2; run <= 3; ++run) {
        start();
        EXPECT_EQ(title(), "Quovant - x.gs");
        EXPECT_THAT(status(), HasSubstr("OK"));
        EXPECT_EQ(main_window().size(), QSize(900, 640));
        choose("File", "Exit");
        settings.push_back(directory.read("qv.cfg"));
    }
    EXPECT_EQ(settings[0], settings[1]);

    // With this switch the painter starts empty, although the settings still ask for a restart.
    start({"-nr"});
    EXPECT_EQ(title(), "Quovant - Untitled");
}

/// A directory given with -PB joins the compiler's search path, one beside its folder taken from the folder of the
/// run; the screenset named after it is the one opened.
TEST_F(Filing, AFolderForTheCompilerJoinsItsSearchPathAndTheScreensetNamedAfterItOpens) {
    const std::pair<std::string, std::string> cases[] = {
        {"/opt/cobol", "/usr/lib;/opt/cobol"},
        {"./copy", "/usr/lib;" + directory / "copy"},
        {"*NO_TARGET_DIR*", "/usr/lib"},
    };
    for (const auto& [given, searched] : cases) {
        // Set again for each case, because the run before has added its own directory.
        runtime.environment.set("COBDIR", "/usr/lib");
        start({"-pb", given, "x"});
        EXPECT_EQ(runtime.environment.get("COBDIR"), searched) << given;
        // The name after the directory must still be read as the screenset to open.
        EXPECT_EQ(title(), "Quovant - x.gs") << given;
        choose("File", "Exit");
    }
}

TEST_F(Filing, TheStartUpScreensetStaysUntitled) {
    configure("STARTUP SCREENSET", "x");
    start();
    EXPECT_EQ(title(), "Quovant - Untitled");
    // The content of x is loaded although the title does not name it.
    EXPECT_NE(handle_of("OK"), GuiHandle::none);
    // The painter took only a copy to begin with, so the file is free for others to hold.
    EXPECT_TRUE(FileHold::take(files, "x.gs"));
}

TEST_F(Filing, AFailureOfTheScreensOffersToSaveBeforeItEndsThePainter) {
    // Arms one failure. It is off during the start, so the painter comes up normally.
    bool fail = false;
    // Stands in front of the real program and passes each call on, but gives one armed call a
    // procedure name that makes it fail.
    runtime.programs.add("QVGRUN", [&](Arguments blocks) {
        auto& control = *view_as<PntControlBlock>(blocks[0]);
        // The name is tested first, so calls for other procedures leave the failure armed.
        // `std::exchange` then disarms it, so that only one call fails.
        if (control.procedure_name == "UPDATE-STATUS-LINE" && std::exchange(fail, false))
            control.procedure_name = "ODD";
        library.desktop().load();
        return desktop.programs().call("QVGRUN", blocks);
    });
    start_and_change();

    fail = true;
    click("OK");
    // The message must give the procedure that the painter asked for, not the name put in its
    // place.
    EXPECT_THAT(answer(QMessageBox::Cancel), AllOf(HasSubstr("error 8"), HasSubstr("UPDATE-STATUS-LINE")));
    fill_the_disk();
    choose_file("y");
    answer(QMessageBox::Ok);
    // The save to y failed as well, and the painter stays up because ending now would lose the
    // work.
    ASSERT_TRUE(running());

    files.mend();
    fail = true;
    click("CHECK1");
    answer(QMessageBox::Cancel);
    choose_file("z");
    EXPECT_FALSE(running());
    // The work was saved, yet the run still counts as failed because of the error that ended it.
    EXPECT_FALSE(succeeded());
    EXPECT_THAT(saved("z.gs").controls_of("ORDERS"), Contains("CHECK1"));
}

TEST_F(Filing, SaveAfterARunTimeSaveAsksBeforeReplacingAnotherScreensetOfTheDesignsName) {
    // The run-time save of a new screenset names the design after it, and x.gs is another screenset.
    start();
    draw_window();
    choose("File", "Save As Run-time");
    answer(QMessageBox::Ok);
    choose_file("x");
    ASSERT_EQ(title(), "Quovant - x.gs");

    choose("File", "Save");
    EXPECT_THAT(answer(QMessageBox::No), HasSubstr(directory / "x.gs"));
    ASSERT_TRUE(dialog_is_up());
    cancel_dialog();
    // The painter's title says x.gs, but the file on disk has never been its own, so No must leave
    // ORDERS in it.
    EXPECT_THAT(saved("x.gs").windows, ElementsAre(testing::Key("ORDERS")));

    choose("File", "Save");
    answer(QMessageBox::Yes);
    EXPECT_THAT(saved("x.gs").windows, Not(Contains(testing::Key("ORDERS"))));
    // Now the file is the design's own.
    draw_window({40, 40, 300, 200});
    choose("File", "Save");
    EXPECT_FALSE(dialog_is_up());
    EXPECT_EQ(saved("x.gs").windows.size(), 2U);
}

TEST_F(Filing, AfterARunTimeSaveTheDesignGoesOnUnderItsOwnFileThoughItsExtensionIsInUpperCase) {
    // Where names differ by case, a save that rebuilt the name with a lower-case extension would
    // make a new file X.gs instead of writing to X.GS.
    std::filesystem::rename(directory / "x.gs", directory / "X.GS");
    start({"X.GS"});
    draw("Check box", "ORDERS", {120, 120});
    choose("File", "Save As Run-time");
    answer(QMessageBox::Ok);
    choose_file("X");
    ASSERT_THAT(directory.names(), Contains("X.rs"));
    EXPECT_EQ(title(), "Quovant - X.GS");

    choose("File", "Save");
    EXPECT_FALSE(dialog_is_up());
    EXPECT_THAT(saved("X.GS").controls_of("ORDERS"), ElementsAre("OK", "CHECK1"));
    EXPECT_THAT(directory.names(), Not(Contains("X.gs")));
}

TEST_F(Filing, ABackupThatCannotBeWrittenSaysSoAndThatTheWorkIsNotSaved) {
    std::time_t now = 0;
    runtime.clock = [&] { return now; };
    start_and_change();
    fill_the_disk();
    now += 5 * 60;
    click("OK");
    EXPECT_THAT(answer(QMessageBox::Ok), AllOf(HasSubstr("backed up to " + (directory / "x.gs$")),
                                               HasSubstr("the disk is full"), HasSubstr("only in the painter")));
    files.mend();
    // Nothing may be left under the backup's name, since a later painter would offer it as work to
    // recover.
    EXPECT_THAT(directory.names(), Not(Contains("x.gs$")));
    choose("File", "Exit");
    EXPECT_THAT(answer(QMessageBox::Cancel), HasSubstr("not saved"));
}

TEST_F(Filing, ASaveLeavesABackupThatAnotherPainterWroteSinceUnderTheSameName) {
    std::time_t now = 0;
    runtime.clock = [&] { return now; };
    start_and_change();
    now += 5 * 60;
    click("OK");
    ASSERT_THAT(saved("x.gs$").controls_of("ORDERS"), Contains("CHECK1"));

    // Another painter at work on the same screenset backs up its own work to the same name.
    write_screenset(directory / "x.gs$", {{"OTHER", {"NO"}}});
    choose("File", "Save");
    EXPECT_THAT(saved("x.gs").controls_of("ORDERS"), Contains("CHECK1"));
    EXPECT_THAT(saved("x.gs$").controls_of("OTHER"), ElementsAre("NO"));
}

}  // namespace
}  // namespace qv::test
