/*
 * Checks how the painter handles bitmaps and the resource files saved beside a screenset: the icon
 * file, which lists pictures by name and path, and the font definitions. The fixture writes real
 * pictures and screensets into a temporary folder, and the tests compare the resulting files byte
 * for byte or by their text. One group covers what is listed and offered, another the questions
 * asked before a file outside the screenset's folder is written, and the rest failures, links and
 * a pipe. Failing file operations and the clock are injected, and must be set before the command
 * that is to meet them.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "amending.h"
#include "support/test_screenset.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Bitmaps : public Amending {
public:
    // The name may hold a subfolder, which is made first. Tests give pictures different sizes so
    // that the bounds of a placed bitmap tell which file was used.
    std::string write_picture(const std::string& name, QSize size = {24, 16}) {
        std::filesystem::create_directories(std::filesystem::path(directory / name).parent_path());
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(QString::fromStdString(directory / name), "BMP");
        return directory / name;
    }
    // Needs WINDOW1. Browsing puts the picture on offer under its file name without the extension,
    // OK closes the dialog, and only the click then places the bitmap.
    void place_logo() {
        choose("Create", "Bitmap");
        dialog.press("Browse...");
        choose_file(write_picture("logo.bmp"));
        dialog.set("Master field", "REMARKS").ok();
        click("WINDOW1", {40, 60});
    }
    // When the name is refused, the message and this dialog stay up for the caller to deal with.
    void name_icon_file(const std::string& name) {
        choose("Screenset", "Resource Files");
        dialog.set("Icons and bitmaps", name).ok();
    }
    /// The logo stays on offer in the new screenset that this leaves, with a window of its own.
    void leave_a_screenset_that_browsed_for_the_logo() {
        start_with_window();
        place_logo();
        save_as("first");
        choose("File", "New");
        draw_window();
    }
    // Names are padded so that the colons line up. The slash binds before the plus, so the path is
    // joined before the rest of the line.
    std::string logo_line() { return "logo                            : " + directory / "logo.bmp" + '\n'; }

    /// A screenset of the painter's, in a folder of its own, whose header another program then changed to name
    /// these files. The painter is left with a new screenset.
    std::string screenset_naming(const std::string& icons, const std::string& fonts) {
        std::filesystem::create_directories(directory / "work");
        std::filesystem::create_directories(directory / "outside");
        const std::string path = directory / "work/s.gs";
        start_with_window();
        save_as(directory / "work/painted");
        // The painter has to let go of the file first: loading one that it still holds gives the
        // file_held_elsewhere warning, and the load below expects plain success.
        choose("File", "New");

        TestScreenset other;
        EXPECT_TRUE(other.screenset.load(directory / "work/painted.gs"));
        // Gives the screenset a font definition in use, so that a save has something to write to
        // the font file; TITLE is the name looked for there later.
        other.store.add_font_use(other.store.add_font({.point_size = 12, .style_name = "TITLE"}, "Serif")->index);
        EXPECT_TRUE(other.header.write_text(HeaderText::icon_file, icons));
        EXPECT_TRUE(other.header.write_text(HeaderText::font_file, fonts));
        EXPECT_EQ(code_of(other.screenset.save_copy(path)), 0);
        return path;
    }

    /// Saves a screenset that names these files, in a folder with a link "out" that leads out of it, and answers No to
    /// the questions about the font definitions and then the icon file.
    std::pair<std::string, std::string> refused_through_link(const std::string& icons, const std::string& fonts) {
        // The file must exist before the link is made, since this call also creates the folders
        // "work" and "outside".
        const std::string path = screenset_naming(icons, fonts);
        // A relative link is resolved from the folder it lies in, so "../outside" in "work" leads
        // to the sibling folder "outside".
        std::filesystem::create_directory_symlink("../outside", directory / "work/out");
        open(path);
        click("WINDOW1");
        place_logo();
        choose("File", "Save");
        std::pair<std::string, std::string> questions;
        questions.first = answer(QMessageBox::No);
        questions.second = answer(QMessageBox::No);
        // Two questions and no more: a third would still be up here.
        EXPECT_FALSE(dialog_is_up());
        return questions;
    }
};

/// A picture that is missing when the screenset is opened is shown by the placeholder, and its painted size is kept.
TEST_F(Bitmaps, APictureThatIsMissingForAWhileKeepsThePaintedSize) {
    start_with_window();
    choose("Create", "Bitmap");
    dialog.press("Browse...");
    choose_file(write_picture("wide.bmp", {50, 30}));
    dialog.ok();
    click("WINDOW1", {40, 60});
    save_as(directory / "kept");
    // Loads the file into a separate store, so the size comes from what was saved and not from the
    // painter's memory. A missing bitmap gives 0 by 0, which fails the comparison.
    const auto stored_size = [&] {
        TestScreenset saved;
        // That the painter holds the file is only a warning.
        const auto loaded = saved.screenset.load(directory / "kept.gs");
        EXPECT_TRUE(loaded || code_of(loaded) == number_of(DbError::file_held_elsewhere)) << code_of(loaded);
        const auto bitmap = saved.controls.find_anywhere(DbName("IMAGE1"));
        return bitmap ? std::pair<int, int>{bitmap->width, bitmap->height} : std::pair<int, int>{};
    };
    // In quarter pixels.
    ASSERT_EQ(stored_size(), (std::pair{200, 120}));

    choose("File", "New");
    std::filesystem::remove(directory / "wide.bmp");
    open(directory / "kept.gs");
    ASSERT_NE(handle_of("IMAGE1"), GuiHandle::none) << "the placeholder";
    choose("File", "Save");
    // This save is made while the placeholder stands in, so the placeholder's own size must not
    // reach the file.
    EXPECT_EQ(stored_size(), (std::pair{200, 120}));
}

TEST_F(Bitmaps, AreListedOnceEvenWhenABackupCameBeforeTheIconFile) {
    std::time_t now = 1000000;
    // The lambda refers to the local variable, so adding to it moves the painter's time on without
    // waiting.
    runtime.clock = [&now] { return now; };
    configure("SAVE BACKUP TIME INTERVAL", "1");
    start_with_window();
    place_logo();
    draw("Push Button", "WINDOW1", {140, 60});
    properties().press("Bitmaps");
    EXPECT_EQ(refusal(), message(42));
    // The 1 counts from 0 and means the second Browse button; the picture turns up later as
    // "Second".
    dialog.set("First", "logo").press("Browse...", 1);
    choose_file(write_picture("pressed.bmp"));
    // Two minutes pass against a backup interval of 1, so confirming the dialog also brings on a
    // backup, before any icon file has been written.
    now += 120;
    dialog.ok();
    EXPECT_THAT(status(), HasSubstr("Backup written"));

    // A section for another system that also lists a "logo": it must be kept as it is and must not
    // be taken for this system's entry.
    const std::string foreign = ';' + std::string(200, '-') + "\n[pm-bitmaps]\nlogo : c:\\logo.bmp\n";
    directory.write("x.icn", foreign);
    save_and_reopen();
    // The old text comes first, unchanged, and the new section is appended with each picture on
    // one line, although a backup had gone before.
    EXPECT_EQ(directory.read("x.icn"), foreign + "[win-bitmaps]\n" + logo_line() +
                                           "pressed                         : " + directory / "pressed.bmp" + '\n');
    EXPECT_EQ(bounds_of("IMAGE1").size(), QSize(24, 16));
    click("BUTTON1");
    EXPECT_EQ(properties().value("Second"), "pressed");
    EXPECT_EQ(dialog.value("Third"), "(none)");
    dialog.cancel();
    click("IMAGE1");
    EXPECT_EQ(properties().value("Master field"), "REMARKS");
}

TEST_F(Bitmaps, OneBrowsedForBeforeAnotherScreensetIsListedWhenThatOneUsesIt) {
    leave_a_screenset_that_browsed_for_the_logo();
    choose("Create", "Bitmap");
    dialog.set("Available", "logo").ok();
    click("WINDOW1", {40, 60});
    EXPECT_EQ(bounds_of("IMAGE1").size(), QSize(24, 16));
    save_as("second");
    // The picture was browsed for under the first screenset, yet it is listed here because this
    // screenset now uses it.
    EXPECT_EQ(directory.read("second.icn"), "[win-bitmaps]\n" + logo_line());
    save_and_reopen();
    EXPECT_EQ(bounds_of("IMAGE1").size(), QSize(24, 16));
}

/// The icon file is named after the screenset as it is saved, so a save that fails leaves it unnamed.
TEST_F(Bitmaps, AnIconFileNamedForASaveThatFailsGivesWayToTheNameOfTheNextSave) {
    start_with_window();
    place_logo();
    EXPECT_THAT(fail_to_save_as("fresh"), HasSubstr("fresh.gs"));
    choose("Screenset", "Resource Files");
    // The failed save must not leave "fresh.icn" behind as the name, or the next save would write
    // its list there.
    EXPECT_EQ(dialog.value("Icons and bitmaps"), "");
    dialog.cancel();

    save_as("good");
    EXPECT_EQ(directory.read("good.icn"), "[win-bitmaps]\n" + logo_line());
    choose("Screenset", "Resource Files");
    EXPECT_EQ(dialog.value("Icons and bitmaps"), directory / "good.icn");
    dialog.cancel();
}

TEST_F(Bitmaps, OneBrowsedForBeforeGivesWayToTheIconFilesOwnOfTheSameName) {
    leave_a_screenset_that_browsed_for_the_logo();
    // The same name leads to a picture of 48 by 40 here and to one of 24 by 16 from the earlier
    // browsing, so the placed size shows which entry won.
    const std::string own =
        "[win-bitmaps]\nlogo                            : " + write_picture("other/logo.bmp", {48, 40}) + '\n';
    directory.write("second.icn", own);
    name_icon_file("second.icn");
    choose("Create", "Bitmap");
    EXPECT_THAT(dialog.items("Available"), ElementsAre("logo"));
    dialog.set("Available", "logo").ok();
    click("WINDOW1", {40, 60});
    EXPECT_EQ(bounds_of("IMAGE1").size(), QSize(48, 40));
    save_as("second");
    // The file already lists the name, so the save adds nothing.
    EXPECT_EQ(directory.read("second.icn"), own);
}

TEST_F(Bitmaps, ASortedListShowsOnlyTheIconFilesAndThoseBrowsedForThisScreenset) {
    configure("SORT CURRENT BITMAP LIST", "YES");
    leave_a_screenset_that_browsed_for_the_logo();
    directory.write("second.icn", ";no section for this system\n[pm-bitmaps]\nold : c:\\old.bmp\n");
    name_icon_file("second.icn");
    choose("Create", "Bitmap");
    // The logo from the earlier screenset is not offered under this option, and the file's only
    // section belongs to another system.
    EXPECT_THAT(dialog.items("Available"), testing::IsEmpty());
    dialog.press("Browse...");
    choose_file(write_picture("pressed.bmp"));
    EXPECT_THAT(dialog.items("Available"), ElementsAre("pressed"));
    dialog.cancel();
}

TEST_F(Bitmaps, AFileOutsideTheScreensetsFolderIsWrittenOnlyWhenThePersonAgrees) {
    open(screenset_naming("../outside/own.icn", "../outside/fonts"));
    click("WINDOW1");
    place_logo();
    choose("File", "Save");
    // The font definitions are asked about first, then the icon file. The message names the
    // resolved path with its extension added: "../outside/fonts" becomes "outside/fonts.dft".
    EXPECT_EQ(answer(QMessageBox::No), message(430, {directory / "outside/fonts.dft", directory / "work"}));
    EXPECT_EQ(answer(QMessageBox::Yes), message(430, {directory / "outside/own.icn", directory / "work"}));
    EXPECT_FALSE(dialog_is_up());
    EXPECT_EQ(directory.read("outside/own.icn"), "[win-bitmaps]\n" + logo_line());
    EXPECT_FALSE(std::filesystem::exists(directory / "outside/fonts.dft"));
    EXPECT_FALSE(std::filesystem::exists(directory / "own.icn"));

    // The answers stand, and a name that the person gives is agreement in itself.
    choose("File", "Save");
    EXPECT_FALSE(dialog_is_up());
    EXPECT_FALSE(std::filesystem::exists(directory / "outside/fonts.dft"));
    choose("Screenset", "Resource Files");
    dialog.set("Font resources", directory / "outside/mine.dfb").ok();
    choose("File", "Save");
    EXPECT_FALSE(dialog_is_up());
    // The name given ends in .dfb, while the definitions are looked for in the .dft file of the
    // same name.
    EXPECT_THAT(directory.read("outside/mine.dft"), HasSubstr("FONT-RECORD STYLENAME TITLE"));
}

TEST_F(Bitmaps, ALinkInTheScreensetsFolderThatLeadsOutOfItIsAskedAbout) {
    // The order turns round: the arguments are icons then fonts, the answers come back as fonts
    // then icons.
    const auto [fonts, icons] = refused_through_link("out/own.icn", "out/fonts");
    EXPECT_EQ(fonts, message(430, {directory / "outside/fonts.dft", directory / "work"}));
    EXPECT_EQ(icons, message(430, {directory / "outside/own.icn", directory / "work"}));
    EXPECT_TRUE(std::filesystem::is_empty(directory / "outside"));
}

TEST_F(Bitmaps, ReturnAnswersNoToWritingOutsideTheScreensetsFolder) {
    // Only the font file leads outside, so a single question comes up.
    const std::string path = screenset_naming("", "out/fonts");
    std::filesystem::create_directory_symlink("../outside", directory / "work/out");
    open(path);
    choose("File", "Save");
    // The box is examined before it is answered, because answer() gives back only its text.
    auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), message(430, {directory / "outside/fonts.dft", directory / "work"}));
    ASSERT_NE(box->button(QMessageBox::No), nullptr);
    // The default button is the one that Return presses. The cast brings both pointers to the same
    // base type for the comparison.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
    answer(QMessageBox::No);
    EXPECT_TRUE(std::filesystem::is_empty(directory / "outside"));
}

TEST_F(Bitmaps, FontDefinitionsThatALinkWouldTakeOutOfTheFolderAreSkippedAndThePersonIsTold) {
    const std::string path = screenset_naming("", "");
    // With no font file named, the definitions go to s.dft beside the screenset. Any such file is
    // removed first, since a link cannot be made over an existing one.
    std::filesystem::remove(directory / "work/s.dft");
    std::filesystem::create_symlink("../outside/s.dft", directory / "work/s.dft");
    open(path);
    choose("File", "Save");
    // Here the person is told and not asked: OK is the only answer given, and the folder outside
    // stays empty.
    EXPECT_EQ(answer(QMessageBox::Ok), runtime.messages.text("qv-db", 334, {"00000", directory / "outside/s.dft"}));
    EXPECT_FALSE(dialog_is_up());
    EXPECT_TRUE(std::filesystem::is_empty(directory / "outside"));
}

TEST_F(Bitmaps, WhatASaveThatFailedSkippedIsNotToldByALaterBackup) {
    std::time_t now = 0;
    runtime.clock = [&] { return now; };
    const std::string path = screenset_naming("", "");
    std::filesystem::remove(directory / "work/s.dft");
    std::filesystem::create_symlink("../outside/s.dft", directory / "work/s.dft");
    open(path);
    draw("Check box", "WINDOW1", {120, 120});
    // Fails only the last step, the rename onto s.gs itself, so the save gets as far as it can
    // before it is reported as failed.
    files.fail_when([&](std::string_view operation, const std::string& target) {
        return operation == "rename" && target == directory / "work/s.gs" ? FileStatus::no_space : FileStatus::ok;
    });
    choose("File", "Save");
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("the disk is full"));
    files.mend();

    // The backup is no save of the screenset, and tells nothing of the files that go with one.
    now += 5 * 60;
    // The clock has moved on by five minutes; the click gives the painter an occasion to write the
    // backup.
    click("WINDOW1", {300, 200});
    EXPECT_FALSE(dialog_is_up());
    EXPECT_THAT(status(), HasSubstr("s.gs$"));
}

TEST_F(Bitmaps, AStepBackAfterALinkInTheScreensetsFolderIsTakenFromWhereTheLinkLed) {
    // The link is followed before the "..": "out" leads to "outside", whose parent is the test's
    // own folder, giving "own.icn" there. Shortening the text alone would give "work/own.icn",
    // inside the folder, and no question would be asked.
    const auto [fonts, icons] = refused_through_link("out/../own.icn", "out/../fonts");
    EXPECT_EQ(fonts, message(430, {directory / "fonts.dft", directory / "work"}));
    EXPECT_EQ(icons, message(430, {directory / "own.icn", directory / "work"}));
    EXPECT_FALSE(std::filesystem::exists(directory / "fonts.dft"));
    EXPECT_FALSE(std::filesystem::exists(directory / "own.icn"));
}

TEST_F(Bitmaps, AnIconFileIsOnlyRewrittenWhenItIsAListOfPictures) {
    const std::string settings = "[QVDEFN]\nTOOL BAR                       YES\n";
    directory.write("work/qv.cfg", settings);
    // The screenset names a settings file as its icon file. It lies inside the folder, so what
    // stops the write is its content and not its place.
    open(screenset_naming("qv.cfg", ""));
    click("WINDOW1");
    place_logo();
    choose("File", "Save");
    EXPECT_EQ(answer(QMessageBox::Ok), message(431, {directory / "work/qv.cfg"}));
    EXPECT_EQ(directory.read("work/qv.cfg"), settings);
}

TEST_F(Bitmaps, APipeInTheIconFileLeavesThePainterAnswering) {
    start_with_window();
    place_logo();
    save_as("x");
    choose("File", "New");
    const std::string pipe = directory / "logo.bmp";
    ASSERT_EQ(::unlink(pipe.c_str()), 0);
    // Opening a pipe to read waits, by default, until some other end opens it to write, which
    // would hang the painter and the test with it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    // Were the painter to wait for the pipe's other end, after a second this would be it, and the painter would go on.
    std::atomic<bool> done = false;
    std::atomic<bool> waited = false;
    std::thread watchdog([&] {
        for (int tenth = 0; tenth < 10 && !done; ++tenth) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (; !done; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
            // Without blocking, opening the write end fails while nobody has the pipe open to
            // read. Success therefore means that a reader was there after the first second, and
            // closing this end again lets that reader see the end of the file.
            const int end = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (end >= 0) waited = ::close(end) == 0;
        }
    });
    open("x.gs");
    EXPECT_THAT(title(), HasSubstr("x.gs"));
    click("IMAGE1");
    EXPECT_EQ(properties().value("Master field"), "REMARKS");
    dialog.cancel();
    // Must be set before the join, as the thread loops until it sees it; "waited" is read only
    // once the thread has ended.
    done = true;
    watchdog.join();
    EXPECT_FALSE(waited);
}

TEST_F(Bitmaps, AButtonThatShowsThemSaysSoInTheControlOrder) {
    start_with_window();
    place_logo();
    draw("Push Button", "WINDOW1", {140, 60});
    properties().press("Bitmaps").set("First", "logo").ok();
    // An empty title means that no dialog is left up; otherwise the problem is printed with the
    // failure.
    ASSERT_EQ(dialog.title(), "") << dialog.problem();
    choose("Screenset", "Control Order");
    EXPECT_THAT(dialog.items("Tab order"), testing::Contains("BUTTON1(Push button) (bitmaps)"));
    dialog.press("Close");
}

TEST_F(Bitmaps, AFileThatCannotBeListedIsRefused) {
    start_with_window();
    choose("Create", "Bitmap");
    // A name that cannot be listed is told apart from a file whose content is no picture.
    const std::pair<std::string, unsigned> cases[] = {{write_picture("my logo.bmp"), 25},
                                                      {write_picture(std::string(31, 'a') + ".bmp"), 25},
                                                      {directory.write("words.bmp", "no picture"), 813}};
    // The same dialog stays up through the loop, so each refusal must leave it ready for the next
    // Browse.
    for (const auto& [path, number] : cases) {
        dialog.press("Browse...");
        choose_file(path);
        EXPECT_EQ(answer(QMessageBox::Ok), message(number, {path}));
    }
    EXPECT_THAT(dialog.items("Available"), ElementsAre("logo"));
}

TEST_F(Bitmaps, AFailureLeavesTheIconFileWholeAndTheNextSaveMakesUpForIt) {
    start_with_window();
    // The folder does not exist, so the name is refused when it is given and not only at the next
    // save.
    name_icon_file("nowhere/own.icn");
    EXPECT_EQ(answer(QMessageBox::Ok), message(87, {"nowhere"}));
    dialog.cancel();
    directory.write("own.icn", "[win-bitmaps]\n");
    name_icon_file("own.icn");
    place_logo();

    // The two failures hit different stages: reading the old list, and putting the new one in its
    // place.
    for (const std::string failing : {"read", "rename"}) {
        files.fail_when([=](std::string_view operation, const std::string& path) {
            // Only operations on the icon file fail, so the other files of the save are not held
            // up.
            const bool ours = path.find("own.icn") != std::string::npos;
            return ours && operation == failing ? FileStatus::io_error : FileStatus::ok;
        });
        // The first round has to name the screenset; in the second it already has its name, so a
        // plain Save does.
        failing == "read" ? save_as("x") : choose("File", "Save");
        EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr(failing == "read" ? "cannot be read" : "could not be replaced"));
        // Checked after each failure: the old content must be there whole, with neither a partial
        // list nor an empty file.
        EXPECT_EQ(directory.read("own.icn"), "[win-bitmaps]\n");
    }
    files.mend();
    choose("File", "Save");
    EXPECT_EQ(directory.read("own.icn"), "[win-bitmaps]\n" + logo_line());
}

TEST_F(Bitmaps, TheSortOptionOffersThoseOfTheFileAndLeavesTheIconsAlone) {
    configure("SORT CURRENT BITMAP LIST", "YES");
    start_with_window();
    directory.write("own.icn", "[win-bitmaps]\nzebra : z.bmp\n; a comment\n\nant : a.bmp\n[win-icons]\nbell : b.ico\n");
    name_icon_file("own.icn");
    // "bell" comes from the file's icon section; the pictures of its bitmap section must not
    // appear among the icons.
    EXPECT_THAT(properties().items("Icon"), ElementsAre(runtime.messages.text("forms", 9).value(), "bell", "owicon"));
    dialog.cancel();
    choose("Create", "Bitmap");
    // The entries come in the order of the file, zebra before ant, and the comment and the blank
    // line between them are passed over.
    EXPECT_THAT(dialog.items("Available"), ElementsAre("zebra", "ant"));
    // Listing does not need the picture itself: z.bmp was not written here, and that comes out
    // only when the entry is confirmed.
    EXPECT_EQ(refusal(), message(26, {"zebra"}));
}

}  // namespace
}  // namespace qv::test
