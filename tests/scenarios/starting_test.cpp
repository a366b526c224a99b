#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "interfaces/winx_parm_block.h"
#include "painting.h"
#include "runtime/environment.h"
#include "runtime/whole_files.h"

namespace qv::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Starting : public Painting {};

TEST_F(Starting, WithoutItsFormEditorThePainterNamesItAndEndsInFailure) {
    // Has to come before the start, which is when the painter finds out that the program is not
    // there.
    runtime.programs.remove("fem");
    start();
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("fem"));
    EXPECT_FALSE(running());
    EXPECT_FALSE(succeeded());
}

/// As a script passes a name that it does not have: blank words name nothing, and the painter starts as without them.
TEST_F(Starting, BlankWordsOnTheCommandLineAreAsNone) {
    start({"", " "});
    ASSERT_TRUE(running());
    EXPECT_FALSE(dialog_is_up());
    EXPECT_EQ(title(), "Quovant - Untitled");
}

TEST_F(Starting, AWindowSaysThatThePainterIsStartingUnderTheBusyPointerUntilItsOwnWindowsAreReady) {
    // The font mapper is asked before the painter's own windows are made.
    std::vector<std::string> shown;
    // Takes the font mapper's place to look at the windows in the middle of the start. It writes
    // into a local list by reference, so it may only be called while this test runs.
    runtime.programs.add("qvfntmap", [&](Arguments) {
        for (const QWidget* const window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            // A widget without a cursor of its own reports the one it inherits. The attribute is
            // asked too, so that only a widget that was given the busy pointer counts.
            const auto busy = [](const QWidget* widget) {
                return widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::WaitCursor;
            };
            const auto inside = window->findChildren<QWidget*>();
            const bool waiting = busy(window) || std::ranges::any_of(inside, busy);
            shown.push_back(window->windowTitle().toStdString() + (waiting ? " busy" : ""));
        }
        return CallOutcome::called;
    });
    start();
    // Exactly one entry: a second visible window, a second call of the mapper or a missing busy
    // pointer would each fail this.
    EXPECT_THAT(shown, testing::ElementsAre("Quovant busy"));
    EXPECT_EQ(shown_window("Quovant"), &main_window()) << "the starting window is gone";
    choose("File", "Exit");
    EXPECT_TRUE(succeeded());
}

TEST_F(Starting, TheProductsIconIsDrawnOnceAtEachSizeForAllThePaintersWindows) {
    start();
    // The system asks for it at these sizes for every window that it frames.
    for (const int side : {16, 32, 64, 128}) {
        const QPixmap first = main_window().windowIcon().pixmap(side);
        // Null pixmaps all have the same cache key, so without this check two missing icons would
        // pass as one shared icon.
        ASSERT_FALSE(first.isNull()) << side;
        // Equal keys mean the same pixmap, not just the same picture: drawing the icon a second
        // time would give a different key.
        EXPECT_EQ(QApplication::windowIcon().pixmap(side).cacheKey(), first.cacheKey()) << side;
    }
    choose("File", "Exit");
    EXPECT_TRUE(succeeded());
}

TEST_F(Starting, TheButtonsForWhatABarHasNoRoomForShowTheProductsOwnPictures) {
    start();
    const std::string pictures = installation_directory() + "/share/quovant/icons/product/";
    // Drawn through QIcon at 16 pixels, as the buttons' icons are below, so that the images can be
    // compared pixel by pixel.
    const QImage across = QIcon(QString::fromStdString(pictures + "more_across.svg")).pixmap(16).toImage();
    const QImage down = QIcon(QString::fromStdString(pictures + "more_down.svg")).pixmap(16).toImage();
    ASSERT_FALSE(across.isNull());

    // These are the object names that Qt itself gives to the extension buttons of menu bars and
    // toolbars.
    auto buttons = main_window().findChildren<QToolButton*>("qt_menubar_ext_button");
    buttons += main_window().findChildren<QToolButton*>("qt_toolbar_ext_button");
    // Keeps the loop below from passing because it found nothing to look at.
    ASSERT_GE(buttons.size(), 2);
    for (const QToolButton* const button : buttons) {
        const QImage shown = button->icon().pixmap(16).toImage();
        EXPECT_TRUE(shown == across || shown == down) << button->parentWidget()->objectName().toStdString();
    }
    choose("File", "Exit");
    EXPECT_TRUE(succeeded());
}

TEST_F(Starting, WindowServicesThatDoNotStartAreNamedForTheSystemAndThePainterGoesOn) {
    struct Row {
        OsType system;
        std::string_view named, not_named;
    };
    for (const Row& row :
         {Row{OsType::windows_32_bit, "qvwinx.dll", "qvpmx"}, Row{OsType::os2_32_bit, "qvpmx.dll", "qvwinx"}}) {
        SCOPED_TRACE(row.named);
        runtime.system.os.type = row.system;
        // The call itself goes through and the failure is told only in the caller's block, so the
        // painter has to look at the status and not just at the outcome. The same program fails in
        // both rows; only the library named to the person differs with the system.
        runtime.programs.add("qvwinx", [](Arguments blocks) {
            view_as<WinxParmBlock>(blocks[0])->status = WinxStatus::last_call_failed;
            return CallOutcome::called;
        });
        start();
        const std::string told = answer(QMessageBox::Ok);
        EXPECT_THAT(told, HasSubstr(row.named));
        EXPECT_THAT(told, Not(HasSubstr(row.not_named)));
        ASSERT_TRUE(running());
        EXPECT_EQ(title(), "Quovant - Untitled");
        choose("File", "Exit");
        EXPECT_TRUE(succeeded());
    }
}

TEST_F(Starting, TheProductBoxShowsTheProductsPictureAndThePainterGoesOnWhenItIsClosed) {
    configure("DISPLAY PRODUCT INFORMATION", "YES");
    start();
    QWidget* const box = front_dialog();
    ASSERT_NE(box, nullptr);
    // The richer picture needs more than 7 bits a pixel. The two are told apart by the colour of their ground: the
    // other is drawn in the sixteen colours that every screen has.
    const QColor ground = box->screen()->depth() > 7 ? QColor(0x2f, 0x6f, 0xde) : QColor(0x00, 0x00, 0x80);
    const auto labels = box->findChildren<QLabel*>();
    const auto shows_picture = [&](const QLabel* label) {
        const QImage picture = label->pixmap().toImage();
        // One point of the ground is sampled, 15 percent in from the left at half height: (30, 50)
        // in a picture of 200 by 100. The null check comes first because a null image has no pixel
        // to read.
        return !picture.isNull() && picture.pixelColor(picture.width() * 3 / 20, picture.height() / 2) == ground;
    };
    EXPECT_TRUE(std::ranges::any_of(labels, shows_picture));

    box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    settle();
    ASSERT_TRUE(running());
    EXPECT_EQ(title(), "Quovant - Untitled");
    choose("File", "Exit");
    EXPECT_TRUE(succeeded());
}

TEST_F(Starting, TheMainWindowsSavedPlaceKeepsItsOtherDigitAsItWasRead) {
    configure("AUTO RESTART", "YES");
    directory.write("qv.cfg", directory.read("qv.cfg") + "[QVINIT]\nQuovantWindow\t 00040  00040  04000  03000 0 0\n");
    start();
    choose("File", "Exit");
    ASSERT_TRUE(succeeded());
    const std::string written = directory.read("qv.cfg");
    const std::size_t entry = written.find("QuovantWindow");
    ASSERT_NE(entry, std::string::npos);
    // Only the entry's own line is split into words. If it is the last line and has no newline,
    // the count still reaches to the end of the text.
    std::istringstream line(written.substr(entry, written.find('\n', entry) - entry));
    const std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
    // The key, four numbers for the place and two digits. Word 5 is therefore the first of the two
    // digits.
    ASSERT_EQ(words.size(), 7U);
    EXPECT_EQ(words[5], "0");
}

TEST_F(Starting, SavedDigitsThatThePainterGivesNoMeaningAreWrittenBackAsTheyWereRead) {
    struct Row {
        std::string key;
        std::string value;
        std::size_t word;  ///< Of the written entry, the key being the first.
    };
    // The 3 is the digit to follow. Counting the key as word 0, it is word 5 after four numbers in
    // the first row, and word 4 after two numbers and a 1 in the second. The digit beside it
    // differs, so a swap would show.
    const Row rows[] = {{"QuovantWindow", " 00040  00040  04000  03000 3 0", 5},
                        {"ObjectPalette", " 00000  00220 1 3", 4}};
    for (const Row& row : rows) {
        configure("AUTO RESTART", "YES");
        directory.write("qv.cfg", directory.read("qv.cfg") + "[QVINIT]\n" + row.key + '\t' + row.value + "\n");
        start();
        choose("File", "Exit");
        ASSERT_TRUE(succeeded()) << row.key;
        const std::string written = directory.read("qv.cfg");
        const std::size_t entry = written.find(row.key);
        ASSERT_NE(entry, std::string::npos) << row.key;
        std::istringstream line(written.substr(entry, written.find('\n', entry) - entry));
        const std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
        // Guards the index below against an entry that was written too short.
        ASSERT_GT(words.size(), row.word) << row.key;
        EXPECT_EQ(words[row.word], "3") << row.key;
    }
}

/// Both lists are built each time they open, and still come back where the person left them. Places are in units,
/// four to a pixel.
TEST_F(Starting, TheObjectListAndTheControlOrderComeBackOpenWhereTheyStood) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    configure("AUTO RESTART", "YES");
    // The control order's width and height are written but mean nothing when read.
    directory.write("qv.cfg", directory.read("qv.cfg") +
                                  "[QVINIT]\nWindowsList\t 01200  00800 02800 02000 1 0\n"
                                  "ControlsList\t 02080  00560 00000 00000 1 0\n");
    start({"a"});
    QWidget* const list = shown_window("Windows");
    QWidget* order = shown_window("Control Order");
    ASSERT_TRUE(list && order);
    // The saved 1200, 800, 2800 and 2000 divided by four.
    EXPECT_EQ(list->geometry(), QRect(300, 200, 700, 500));
    EXPECT_EQ(order->geometry().topLeft(), QPoint(520, 140));
    // The saved width is 0, so a wider window shows that the width was not taken from the file.
    EXPECT_GT(order->width(), 1);

    // Closed and opened again, the control order stands where it was moved to.
    order->setGeometry(QRect({560, 180}, order->size()));
    order->close();
    settle();
    choose("Screenset", "Control Order");
    // Looked up again, because the list is built anew when it opens and the old pointer may no
    // longer be good.
    order = shown_window("Control Order");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->geometry().topLeft(), QPoint(560, 180));
    list->setGeometry(QRect({240, 120}, list->size()));
    choose("File", "Exit");
    ASSERT_TRUE(succeeded());

    const std::string written = directory.read("qv.cfg");
    const auto entry = [&written](const std::string& key) {
        // The newline in front lets the key match only at the start of a line. When it is not
        // found, npos + 1 wraps to 0, and the empty line then gives no words, which fails the
        // comparison.
        const std::size_t start = written.find("\n" + key) + 1;
        std::istringstream line(start == 0 ? "" : written.substr(start, written.find('\n', start) - start));
        return std::vector<std::string>{std::istream_iterator<std::string>(line), {}};
    };
    // The new place times four: 240 and 120 pixels become 960 and 480. The size was not touched,
    // so 2800 and 2000 come back.
    EXPECT_THAT(entry("WindowsList"), ElementsAre("WindowsList", "00960", "00480", "02800", "02000", "1", "0"));
    // 560 and 180 pixels become 2240 and 720. The size is left open, as it is whatever the window
    // had.
    EXPECT_THAT(entry("ControlsList"), ElementsAre("ControlsList", "02240", "00720", _, _, "1", "0"));
}

/// The places were those of a larger screen, or of one that is no longer there: each window comes back whole on this
/// one. Places are in units, four to a pixel.
TEST_F(Starting, WindowsThatLastStoodBeyondTheScreenComeBackWholeOnIt) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    configure("AUTO RESTART", "YES");
    // In pixels, the main window asks for 2250 each way, the object list begins some 25000 to the
    // left and is as wide, and the control order begins some 25000 to the right and below. Moving
    // alone would not bring the first two in; they must shrink as well.
    directory.write("qv.cfg", directory.read("qv.cfg") +
                                  "[QVINIT]\nDesktopStatus\t0\nQuovantWindow\t 00400  00400 09000 09000 0 0\n"
                                  "WindowsList\t-99999 -00040 99999 01600 1 0\n"
                                  "ControlsList\t 99999  99999 00000 00000 1 0\n");
    start({"a"});
    QWidget* const list = shown_window("Windows");
    QWidget* const order = shown_window("Control Order");
    ASSERT_TRUE(list && order);
    // The frame that the window system draws may stand a little outside the screen's edge.
    for (const QWidget* const window : {static_cast<QWidget*>(&main_window()), list, order}) {
        const QRect room = window->screen()->availableGeometry();
        // The geometry leaves out the frame, so it is the window's inside that has to fit, on the
        // screen where the window now stands.
        EXPECT_TRUE(room.contains(window->geometry()))
            << window->windowTitle().toStdString() << ": " << testing::PrintToString(window->geometry());
    }
    choose("File", "Exit");
    EXPECT_TRUE(succeeded());
}

/// The product's settings are those that everybody starts from: one person's never go into them.
TEST_F(Starting, WhenItsOwnSettingsFileCannotBeMadeThePainterLeavesTheProductsAsTheyAreAndSaysSo) {
    struct Row {
        std::string case_name;
        std::function<void(const std::string& home)> set_home;
        std::string settings_file;  ///< Where the person's settings would have gone.
        std::string why;
    };
    // Read before the loop, because each row sets QVGDIR anew and the last one empties the
    // environment.
    const std::string installed = *runtime.environment.get("QVGDIR");
    const auto platform_text = [&](unsigned number) { return runtime.messages.text("platform", number).value(); };
    const Row rows[] = {
        {"missing", [&](const std::string& home) { runtime.environment.set("HOME", home); },
         directory / "missing/.qv.cfg", platform_text(42)},
        {"read-only",
         [&](const std::string& home) {
             // The directory is made so that the refusal to open, and not a missing directory, is
             // what stops the painter.
             std::filesystem::create_directory(home);
             runtime.environment.set("HOME", home);
             // The home is captured by value, since the rule is used long after this call has
             // returned. The slash matters: without it "read-only" would also match the
             // "read-only-product" directory, and the product's settings could not be opened
             // either.
             files.fail_when([home](std::string_view operation, const std::string& path) {
                 return operation == "open" && path.starts_with(home + '/') ? FileStatus::denied : FileStatus::ok;
             });
         },
         directory / "read-only/.qv.cfg", platform_text(40)},
        {"unset", [&](const std::string&) { runtime.environment = Environment{}; }, "$HOME/.qv.cfg",
         runtime.messages.text("qvpaint", 705).value()},
    };
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    const std::string shipped(as_text(*read_file(files, installed + "/qv.cfg")));

    for (const Row& row : rows) {
        SCOPED_TRACE(row.case_name);
        // The product's other files are the installed ones.
        directory.write(row.case_name + "-product/qv.cfg", shipped);
        row.set_home(directory / row.case_name);
        // Set after set_home, because the "unset" row replaces the whole environment and would
        // take QVGDIR with it. The copy stands before the installed directory, so its qv.cfg is
        // found first and the installed one is not put at risk.
        runtime.environment.set("QVGDIR", directory / (row.case_name + "-product;") + installed);

        start();
        open("a.gs");
        // Not being able to keep settings must not hinder the work: the screenset opens, and the
        // message is expected only on leaving.
        ASSERT_EQ(title(), "Quovant - a.gs");
        choose("File", "Exit");
        EXPECT_EQ(answer(QMessageBox::Ok), runtime.messages.text("qvpaint", 704, {row.settings_file, row.why}).value());
        EXPECT_TRUE(succeeded());
        // The settings may have gone neither into the product's copy nor, as the next check shows,
        // into the home.
        EXPECT_EQ(directory.read(row.case_name + "-product/qv.cfg"), shipped);
        EXPECT_FALSE(std::filesystem::exists(directory / (row.case_name + "/.qv.cfg")));
        // Lifts the refusal to open files, which would otherwise last into the next row.
        files.mend();
    }
}

}  // namespace
}  // namespace qv::test
