#include "amending.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Bitmaps : public Amending {
public:
    std::string write_picture(const std::string& name) {
        QImage picture(24, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(QString::fromStdString(directory / name), "BMP");
        return directory / name;
    }
    void place_logo() {
        choose("Create", "Bitmap");
        dialog.press("Browse...");
        choose_file(write_picture("logo.bmp"));
        dialog.set("Master field", "REMARKS").ok();
        click("WINDOW1", {40, 60});
    }
    void name_icon_file(const std::string& name) {
        choose("Screenset", "Resource Files");
        dialog.set("Icons and bitmaps", name).ok();
    }
    std::string logo_line() { return "logo                            : " + directory / "logo.bmp" + '\n'; }
};

TEST_F(Bitmaps, AreListedOnceEvenWhenABackupCameBeforeTheIconFile) {
    std::time_t now = 1000000;
    runtime.clock = [&now] { return now; };
    configure("SAVE BACKUP TIME INTERVAL", "1");
    start_with_window();
    place_logo();
    draw("Push Button", "WINDOW1", {140, 60});
    properties().press("Bitmaps");
    EXPECT_EQ(refusal(), message(42));
    dialog.set("First", "logo").press("Browse...", 1);
    choose_file(write_picture("pressed.bmp"));
    now += 120;
    dialog.ok();
    EXPECT_THAT(status(), HasSubstr("Backup written"));

    const std::string foreign = ';' + std::string(200, '-') + "\n[pm-bitmaps]\nlogo : c:\\logo.bmp\n";
    directory.write("x.icn", foreign);
    save_and_reopen();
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

TEST_F(Bitmaps, AButtonThatShowsThemSaysSoInTheControlOrder) {
    start_with_window();
    place_logo();
    draw("Push Button", "WINDOW1", {140, 60});
    properties().press("Bitmaps").set("First", "logo").ok();
    ASSERT_EQ(dialog.title(), "") << dialog.problem();
    choose("Screenset", "Control Order");
    EXPECT_THAT(dialog.items("Tab order"), testing::Contains("BUTTON1(Push button) (bitmaps)"));
    dialog.press("Close");
}

TEST_F(Bitmaps, AFileThatCannotBeListedIsRefused) {
    start_with_window();
    choose("Create", "Bitmap");
    for (const std::string& path : {write_picture("my logo.bmp"), write_picture(std::string(31, 'a') + ".bmp"),
                                    directory.write("words.bmp", "no picture")}) {
        dialog.press("Browse...");
        choose_file(path);
        EXPECT_EQ(answer(QMessageBox::Ok), message(25, {path}));
    }
    EXPECT_THAT(dialog.items("Available"), ElementsAre("logo"));
}

TEST_F(Bitmaps, AFailureLeavesTheIconFileWholeAndTheNextSaveMakesUpForIt) {
    start_with_window();
    name_icon_file("nowhere/own.icn");
    EXPECT_EQ(answer(QMessageBox::Ok), message(87, {"nowhere"}));
    dialog.cancel();
    directory.write("own.icn", "[win-bitmaps]\n");
    name_icon_file("own.icn");
    place_logo();

    for (const std::string failing : {"read", "rename"}) {
        files.fail_when([=](std::string_view operation, const std::string& path) {
            const bool ours = path.find("own.icn") != std::string::npos;
            return ours && operation == failing ? FileStatus::io_error : FileStatus::ok;
        });
        failing == "read" ? save_as("x") : choose("File", "Save");
        EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr(failing == "read" ? "cannot be read" : "could not be replaced"));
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
    EXPECT_THAT(properties().items("Icon"), ElementsAre("bell", "owicon"));
    dialog.cancel();
    choose("Create", "Bitmap");
    EXPECT_THAT(dialog.items("Available"), ElementsAre("zebra", "ant"));
    EXPECT_EQ(refusal(), message(26, {"zebra"}));
}

}  // namespace
}  // namespace qv::test
