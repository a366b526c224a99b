/*
 * Runs four checks on the properties dialog of the object kinds listed at the end. In each check
 * create() makes one object of the kind and properties() opens its dialog, so create() must leave
 * the new object as the current one. The first check changes the fields, saves, opens the file
 * again and compares; the other three only look at the open dialog and cancel it. A new kind needs
 * an entry in the list and, if it cannot simply be placed on a window, a branch in create().
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTabWidget>

#include "mnemonic_check.h"
#include "properties.h"

namespace qv::test {
namespace {

using testing::HasSubstr;

// The item doubles as menu entry, test name and key for the special cases below. A size that is
// left out or given as {} is a default QSize, which is -1 by -1 and not 0 by 0; only create()
// reads it, for kinds it places directly.
struct KindCase {
    std::string item;
    QSize size;
    DialogDriver::Values wanted;  ///< For the fields that take not just any value.
};

// GoogleTest finds this by argument-dependent lookup, so a failure names the kind instead of
// dumping the bytes of the struct.
void PrintTo(const KindCase& kind, std::ostream* out) {
    *out << kind.item;
}

class EveryKind : public Amending, public testing::WithParamInterface<KindCase> {
public:
    // A dialog box is itself drawn as a window, so it starts without WINDOW1. The other kinds
    // start with that window, and for "Window" nothing is added to it.
    void create(const KindCase& kind) {
        if (kind.item == "Dialog Box") {
            start();
            return draw_window({20, 20, 300, 200}, kind.item);
        }
        start_with_window();
        // The page is created while the notebook just placed is there to hold it.
        if (kind.item == "Notebook Page") place("Notebook", {200, 150});
        if (kind.item == "Message Box" || kind.item == "Notebook Page") return choose("Create", kind.item);
        if (kind.item == "Bitmap") return place_bitmap();
        if (kind.item == "OLE Object") return insert_object();
        if (kind.item != "Window") place(kind.item, kind.size);
    }

    // The picture has to be on disk before the chooser is asked for it. Confirming the dialog does
    // not place the bitmap yet; the click on WINDOW1 does.
    void place_bitmap() {
        const std::string file = directory / "logo.bmp";
        QImage picture(24, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(QString::fromStdString(file), "BMP");
        choose("Create", "Bitmap");
        dialog.press("Browse...");
        choose_file(file);
        dialog.set("Master field", "REMARKS").ok();
        click("WINDOW1", {40, 60});
    }
};

TEST_P(EveryKind, KeepsEveryFieldThroughSavingAndOpening) {
    const std::string& item = GetParam().item;
    create(GetParam());
    const auto before = properties().values();
    dialog.change_all(GetParam().wanted);
    const auto changed = dialog.values();
    // Without this check, a change_all() that altered nothing would let the last comparison
    // succeed for no reason.
    ASSERT_NE(changed, before);
    dialog.ok();
    // Confirming the changed window raises message 20 as a question, which must be answered before
    // the title is read.
    if (item == "Window") {
        EXPECT_EQ(answer(QMessageBox::Yes), message(20));
    }
    ASSERT_EQ(dialog.title(), "") << dialog.problem();

    // A message box is not on the surface, so it could not be picked again.
    item == "Message Box" ? save_as("x") : save_and_reopen();
    // After reopening, the object has to be picked again. A text is picked by a point on its
    // window instead of by name, a group box or notebook near its top left corner. A window or
    // dialog box needs no click.
    if (item == "Text") {
        click("WINDOW1", {46, 66});
    } else if (item == "Group Box" || item == "Notebook") {
        click(changed.at("Name"), {14, 6});
    } else if (item != "Message Box" && item != "Window" && item != "Dialog Box") {
        click(changed.at("Name"));
    }
    EXPECT_EQ(properties().values(), changed);
}

/// However large the scale, a dialog lies within the free part of the screen, with the buttons that end it in sight.
TEST_P(EveryKind, FitsTheScreenWithItsButtonsInSight) {
    create(GetParam());
    properties();
    QWidget* const shown = front_dialog();
    ASSERT_NE(shown, nullptr);
    expect_within_screen(*shown);
    dialog.cancel();
}

/// Each field and button of the dialog answers a letter of its own, and every field with a label has one.
TEST_P(EveryKind, GivesEachFieldALetterOfItsOwn) {
    create(GetParam());
    properties();
    QWidget* const shown = front_dialog();
    ASSERT_NE(shown, nullptr);
    auto* const pages = shown->findChild<QTabWidget*>();
    // A dialog without tabs has no QTabWidget, so pages is null and the loop runs once. Otherwise
    // each page is brought to the front before its letters are checked.
    for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
        if (pages) pages->setCurrentIndex(page);
        EXPECT_EQ(mnemonic_problems(*shown).join('\n').toStdString(), "") << page;
    }
    dialog.cancel();
}

/// A numbered switch, which only the run-time reads, says how the screenset keeps it.
TEST_P(EveryKind, EachRunTimeOptionSaysHowTheScreensetKeepsIt) {
    create(GetParam());
    properties();
    QWidget* const shown = front_dialog();
    ASSERT_NE(shown, nullptr);
    for (const QGroupBox* const group : shown->findChildren<QGroupBox*>()) {
        if (group->title() != "Run-time options") continue;
        for (const QCheckBox* const option : group->findChildren<QCheckBox*>()) {
            // The mark of the mnemonic can stand inside the word, so it goes first: "O&ption 2"
            // becomes "Option 2". The pattern leaves out the first letter to match both "Option 2"
            // and "Display option 2". text() returns a copy, so the check box keeps its mark.
            if (!option->text().remove('&').contains(QRegularExpression("ption \\d"))) continue;
            EXPECT_THAT(option->toolTip().toStdString(), HasSubstr("The screenset keeps it as"))
                << option->text().toStdString();
        }
    }
    dialog.cancel();
}

// Shared by two kinds of field that are tied to text: X(12) is a COBOL picture of twelve
// characters of any sort, and blanking a zero belongs to numeric pictures.
const DialogDriver::Values remarks{{"Master field", "REMARKS"}, {"Picture", "X(12)"}, {"Blank when zero", "no"}};

INSTANTIATE_TEST_SUITE_P(
    Properties, EveryKind,
    testing::Values(KindCase{"Window", {}, {{"Width", "400"}, {"Height", "300"}}},
                    KindCase{"Dialog Box", {}, {{"The whole system waits", "yes"}, {"Parent", "$WINDOW"}}},
                    KindCase{"Message Box", {}, {{"Buttons", "Yes, No, Cancel"}, {"Default button", "Third"}}},
                    KindCase{"Push Button"}, KindCase{"Radio Button"},
                    KindCase{"Check Box", {}, {{"Master field", "AMOUNT"}}},
                    KindCase{"Entry Field",
                             {},
                             {{"Master field", "ITEM(3)"},
                              {"Picture", "X(4)"},
                              {"Blank when zero", "no"},
                              {"Measured with", "W"},
                              // An apply clears these two; a test of their own shows it.
                              {"Display option 2", "no"},
                              {"Display option 3", "no"}}},
                    KindCase{"Multi-line Field", box, remarks}, KindCase{"Selection Box", box, remarks},
                    KindCase{"List Box", box, {{"Items at first, one on each line", "One\nTwo"}}},
                    KindCase{"Vertical Scroll Bar"}, KindCase{"Horizontal Scroll Bar"},
                    KindCase{"Bitmap", {}, {{"Available", "logo"}, {"Master field", "ITEM(2)"}}},
                    KindCase{"OLE Object"}, KindCase{"Text"}, KindCase{"Group Box", box},
                    KindCase{"User Control", box, {{"Master field", "WIDGET"}}}, KindCase{"Notebook", box},
                    KindCase{"Notebook Page"}),
    [](const auto& test) {
        // GoogleTest allows no spaces or hyphens in these names, so "Multi-line Field" becomes
        // "MultilineField". Names must stay unique, so two items may not differ in their other
        // characters alone.
        std::string name = test.param.item;
        std::erase_if(name, [](char c) { return !is_letter(c); });
        return name;
    });

}  // namespace
}  // namespace qv::test
