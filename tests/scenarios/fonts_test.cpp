/*
 * Drives the running painter by its menus and dialogs and checks fonts from both ends: what the
 * dialogs, status line and widgets show, and what the screenset's database holds. A test makes an
 * object, opens the font dialog on it, chains calls on the inherited dialog driver and then reads
 * the result back. The driver speaks for whichever dialog is in front, so after ok() or cancel()
 * the same member may read the property dialog beneath, or an empty title when none is left.
 * Defining or deleting a tag takes effect at once and outlives a cancel, while OK is what gives
 * the current object its font. Where the stored state matters, a test opens a FontClient on the
 * same database or saves and reopens the screenset.
 */
#include <map>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>

#include "amending.h"
#include "database/client/font_client.h"
#include "database/client/header_client.h"

namespace qv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The fixture adds no data of its own: its helpers work on the inherited driver, library and
// window. Several of them open a dialog, so each says below what it leaves up.
class Fonts : public Amending {
public:
    // Opens the dialog for the object that is current and returns the shared driver, so that calls
    // can be chained. The dialog stays up until the caller ends it with ok() or cancel().
    DialogDriver& font_dialog() {
        choose("Edit", "Font");
        return dialog;
    }
    // Reads the header from the database at each call, so that calls before and after a step can
    // be compared.
    std::uint16_t default_font() { return HeaderClient(library.database()).read()->default_font.value(); }
    // Opens the font dialog to read its list and leaves it up, which is why tests go straight on
    // with dialog.set() afterwards.
    std::string first_face() { return font_dialog().items("Face").front(); }
    std::uint32_t uses_of(std::string_view tag) {
        const auto font = FontClient(library.database()).find(tag);
        // 999 stands for a tag that is not stored, so a count of 0 tells of a tag that exists with
        // no object on it.
        return font ? font->record.use_count.value() : 999;
    }
    /// As the status line describes a font: its face, its size in three characters and the unit.
    std::string described(const std::string& face, int points) {
        // The size is padded on the left to three characters: 14 has two digits, so 3 - 2 = 1
        // space goes before it, and 8 gets two. The size must have at most three digits, as the
        // subtraction is unsigned.
        const std::string size = std::to_string(points);
        return face + std::string(3 - size.size(), ' ') + size + ' ' + message(166);
    }
    // The tag is read before the cancel, since the value belongs to the open property dialog.
    // Cancelling keeps this a plain look that changes nothing.
    std::string tag_of_current() {
        const std::string tag = properties().value("Font tag");
        dialog.cancel();
        return tag;
    }
    // Found anew at each call among the labels of the active modal dialog, by accessible name. The
    // font dialog must be up, and the reference is good only as long as that dialog's label lives.
    QLabel& sample() {
        for (QLabel* const label : QApplication::activeModalWidget()->findChildren<QLabel*>()) {
            if (label->accessibleName() == "Sample") return *label;
        }
        // Throwing fails the test with a reason, where a reference could not say that nothing was
        // found.
        throw std::logic_error("The font dialog shows no sample");
    }
};

TEST_F(Fonts, OfferTheUsualSizesOfAScalableFaceAndShowASample) {
    start_with_window();
    place("Push Button");
    const Names faces = font_dialog().items("Face");
    // The interface's own font has a size of its own, which is shown after those on offer.
    const Names sizes = dialog.items("Size");
    // This must stop the test when it fails, because the next check steps eight places into the
    // list.
    ASSERT_GE(sizes.size(), 8U);
    EXPECT_THAT(Names(sizes.begin(), sizes.begin() + 8), ElementsAre("8", "10", "12", "14", "18", "24", "48", "72"));
    // One more than the eight usual sizes is allowed, for the interface font's own size when it is
    // not among them.
    EXPECT_LE(sizes.size(), 9U);
    dialog.set("Size", "14");
    // A face other than the one shown is needed: taking the shown face again changes nothing, so
    // neither the size nor the tag would react.
    const auto other = std::ranges::find_if(faces, [&](const std::string& f) { return f != dialog.value("Face"); });
    ASSERT_NE(other, faces.end());
    const std::string face = *other;
    dialog.set("Face", face);
    // Exactly eight now, as the interface font's own size goes when its face does.
    EXPECT_THAT(dialog.items("Size"), ElementsAre("8", "10", "12", "14", "18", "24", "48", "72"));
    EXPECT_EQ(dialog.value("Size"), "8") << "another face starts at its smallest size";
    dialog.set("Size", "24");
    EXPECT_EQ(sample().text(), "aAbBcCdDeEfFgGhHiIjJ");
    EXPECT_EQ(sample().font().family().toStdString(), face);
    // Points are turned into pixels at 96 to the inch: 24 * 96 / 72 = 32.
    EXPECT_EQ(sample().font().pixelSize(), 32);
    EXPECT_EQ(dialog.value("Tag"), "") << "a chosen face is no longer the built-in font";
    dialog.cancel();
}

/// However large the scale, the dialog is on the screen with many faces in sight and the sample whole, not scrolled
/// away.
TEST_F(Fonts, FitTheScreenWithManyFacesAndTheWholeSampleInSight) {
    start_with_window();
    place("Push Button");
    font_dialog();
    QWidget* const shown = front_dialog();
    ASSERT_NE(shown, nullptr);
    expect_within_screen(*shown);
    const auto lists = shown->findChildren<QListWidget*>();
    // The projection compares each list's accessible name with "Face", so the faces are found
    // among the dialog's other lists wherever they stand.
    const auto faces = std::ranges::find(lists, QString("Face"), &QListWidget::accessibleName);
    ASSERT_NE(faces, lists.end());
    // With fewer than eight faces the count below could not reach eight however good the layout,
    // so the test stops here with its own message.
    ASSERT_GE((*faces)->count(), 8) << "too few faces on this machine to tell";
    int rows_in_sight = 0;
    for (int row = 0; row < (*faces)->count(); ++row) {
        // Adds one for a row whose whole rectangle lies in the viewport; a row cut off at the edge
        // adds nothing.
        rows_in_sight += (*faces)->viewport()->rect().contains((*faces)->visualItemRect((*faces)->item(row)));
    }
    EXPECT_GE(rows_in_sight, 8);
    // The visible region is what the enclosing widgets leave unclipped, so it equals the full
    // rectangle only when no edge of the sample is scrolled or cut away.
    EXPECT_EQ(sample().visibleRegion().boundingRect(), sample().rect());
    dialog.cancel();
}

/// Each built-in tag is the font of the interface that it names, shown at that font's own size, and taking the
/// dialog as it is leaves the object on its tag.
TEST_F(Fonts, ABuiltInTagIsTheFontThatItNamesAtItsOwnSize) {
    start_with_window();
    place("Push Button");
    for (const int tag : {157, 158, 159}) {
        SCOPED_TRACE(message(tag));
        font_dialog().set("Tags of the screenset", message(tag)).ok();
        const QWidget& button = widget(handle_of("BUTTON1"));
        // Comparing two truths checks both ways: the monospaced tag must give a fixed pitch, and
        // the other two must not.
        EXPECT_EQ(QFontInfo(button.font()).fixedPitch(), message(tag) == "Monospaced");
        EXPECT_EQ(properties().value("Font tag"), message(tag));
        dialog.cancel();

        // Opened a second time and left untouched, to see that the dialog finds the tag from the
        // object and that a bare OK gives it back.
        font_dialog();
        EXPECT_EQ(dialog.value("Tag"), message(tag));
        // The way back from pixels to points: 16 pixels are 16 * 72 / 96 = 12. Rounding is needed
        // because 15 pixels give 11.25, which is shown as 11.
        EXPECT_EQ(dialog.value("Size"), std::to_string(qRound(button.font().pixelSize() * 72.0 / 96.0)));
        dialog.ok();
        EXPECT_EQ(properties().value("Font tag"), message(tag)) << "the untouched dialog changed the tag";
        dialog.cancel();
    }
}

/// Taking the size or the face that the dialog shows once more changes no font, so the built-in tag stays.
TEST_F(Fonts, ABuiltInTagStaysWhenItsOwnSizeOrFaceIsTakenAgain) {
    start_with_window();
    place("Push Button");
    font_dialog();
    // A new object starts on this built-in tag; the rest of the test means nothing if it does not.
    ASSERT_EQ(dialog.value("Tag"), message(159));
    dialog.set("Size", dialog.value("Size")).set("Face", dialog.value("Face"));
    EXPECT_EQ(dialog.value("Tag"), message(159));
    dialog.ok();
    EXPECT_EQ(properties().value("Font tag"), message(159));
    dialog.cancel();
}

TEST_F(Fonts, LeaveTheScreensetsDefaultFontAloneWhenOnlyOpened) {
    start_with_window();
    place("Push Button");
    // Taken before the dialog opens, so that a write made by opening it would show as well as one
    // made by cancelling.
    const std::uint16_t before = default_font();
    font_dialog().cancel();
    EXPECT_EQ(default_font(), before);
}

TEST_F(Fonts, KeepADefinedTagThroughSavingAndOpening) {
    start_with_window();
    place("Push Button");
    const std::string face = first_face();
    dialog.set("Face", face).set("Size", "14").set("Bold", "yes").set("Underline", "yes").set("Outline", "yes");
    // Define Tag stores the tag in the screenset, and the OK that follows puts the button on it.
    dialog.set("Tag", "HEADING").press("Define Tag");
    EXPECT_THAT(dialog.items("Tags of the screenset"), Contains("HEADING"));
    dialog.ok();
    // An empty title means that no dialog is left, so OK neither refused nor asked anything.
    ASSERT_EQ(dialog.title(), "");
    EXPECT_THAT(status(), HasSubstr(described(face, 14)));

    save_and_reopen();
    // The button is picked again after reopening, because the status line and the font dialog
    // speak of the current object.
    click("BUTTON1");
    EXPECT_THAT(status(), HasSubstr(described(face, 14)));
    font_dialog();
    EXPECT_EQ(dialog.value("Tag"), "HEADING");
    EXPECT_EQ(dialog.value("Face"), face);
    EXPECT_EQ(dialog.value("Size"), "14");
    EXPECT_EQ(dialog.value("Bold"), "yes");
    // Italic and Strikeout were never set, so reading them as "no" shows that the stored styles do
    // not run into one another.
    EXPECT_EQ(dialog.value("Italic"), "no");
    EXPECT_EQ(dialog.value("Underline"), "yes");
    EXPECT_EQ(dialog.value("Strikeout"), "no");
    EXPECT_EQ(dialog.value("Outline"), "yes");

    // Three styles and the tag are moved away from what the dialog opened with, so that each check
    // after Reset has something to bring back.
    dialog.set("Italic", "yes").set("Strikeout", "yes").set("Outline", "no").set("Tag", "OTHER").press("Reset");
    EXPECT_EQ(dialog.value("Italic"), "no");
    EXPECT_EQ(dialog.value("Strikeout"), "no");
    EXPECT_EQ(dialog.value("Outline"), "yes");
    EXPECT_EQ(dialog.value("Tag"), "HEADING");
    EXPECT_TRUE(dialog.enabled("Delete Tag")) << "the tag is the screenset's again";
    dialog.cancel();
}

TEST_F(Fonts, DefiningOrDeletingATagLeavesSomethingToSave) {
    for (const bool deleting : {false, true}) {
        // Each pass starts the program again, since the pass before ended it with Exit.
        start_with_window();
        place("Push Button");
        const std::string name = deleting ? "deleting" : "defining";
        save_as(name);
        font_dialog().set("Face", first_face()).set("Tag", "SPARE").press("Define Tag");
        if (deleting) {
            dialog.cancel();
            // Saving the defined tag first leaves the deletion as the only unsaved change, so the
            // question at Exit can come from nothing else.
            choose("File", "Save");
            font_dialog().set("Tags of the screenset", "SPARE").press("Delete Tag");
        }
        dialog.cancel();
        choose("File", "Exit");
        // The question names the file, and No leaves without saving.
        EXPECT_THAT(answer(QMessageBox::No), HasSubstr(name + ".gs"));
        ASSERT_FALSE(running());
    }
}

TEST_F(Fonts, DeleteAnUnusedTagButNeverABuiltInOne) {
    start_with_window();
    place("Push Button");
    // The dialog is opened before its list of faces is read: since C++17 the object of a call is
    // evaluated before the arguments.
    font_dialog().set("Face", dialog.items("Face").front()).set("Tag", "SPARE").press("Define Tag");
    dialog.press("Delete Tag");
    EXPECT_THAT(dialog.items("Tags of the screenset"), testing::Not(Contains("SPARE")));
    dialog.set("Tags of the screenset", message(159));
    EXPECT_FALSE(dialog.enabled("Delete Tag"));
    dialog.cancel();
}

/// A tag just defined is the font of the objects still to come; deleted, it stays deleted as they are made.
TEST_F(Fonts, ADeletedTagDoesNotComeBackWithTheNextObject) {
    start_with_window();
    place("Push Button");
    const std::string face = first_face();
    // After the delete the chosen font is still the one for new objects, but without a name. This
    // is the state in which making an object could bring the tag back.
    dialog.set("Face", face).set("Size", "14").set("Tag", "SPARE").press("Define Tag").press("Delete Tag").cancel();
    draw("Push Button", "WINDOW1", {40, 140});
    // Drawing an object may bring up a dialog for it, which is accepted so that the status line
    // can be read.
    if (dialog_is_up()) dialog.ok();
    EXPECT_THAT(status(), HasSubstr(described(face, 14)));
    save_and_reopen();
    EXPECT_FALSE(FontClient(library.database()).find("SPARE"));
    // Just the three built-in tags, in the order in which the dialog lists them.
    EXPECT_THAT(font_dialog().items("Tags of the screenset"), ElementsAre(message(159), message(157), message(158)));
    dialog.cancel();
}

TEST_F(Fonts, DeletingAUsedTagLeavesItsObjectsTheirFont) {
    start_with_window();
    place("Push Button");
    const std::string face = first_face();
    // OK puts the button on the tag, which makes it a used one; deleting it is therefore asked
    // about.
    dialog.set("Face", face).set("Size", "14").set("Tag", "HEADING").press("Define Tag").ok();
    font_dialog().set("Tags of the screenset", "HEADING");
    // No comes first: it must leave the tag in place, or the second pass would have nothing to ask
    // about.
    for (const auto button : {QMessageBox::No, QMessageBox::Yes}) {
        dialog.press("Delete Tag");
        EXPECT_THAT(answer(button), HasSubstr("HEADING"));
    }
    EXPECT_EQ(dialog.value("Tag"), "");
    EXPECT_THAT(dialog.items("Tags of the screenset"), testing::Not(Contains("HEADING")));
    dialog.cancel();

    save_and_reopen();
    click("BUTTON1");
    // The object keeps its font but no tag names it, which the property dialog shows by this name.
    EXPECT_EQ(tag_of_current(), message(161));
    font_dialog();
    EXPECT_EQ(dialog.value("Face"), face);
    EXPECT_EQ(dialog.value("Size"), "14");
    EXPECT_EQ(dialog.value("Tag"), "");
    // The name is free for another font.
    dialog.set("Size", "18").set("Tag", "HEADING").press("Define Tag").ok();
    EXPECT_THAT(status(), HasSubstr(described(face, 18)));
}

TEST_F(Fonts, DeletingTheObjectsOwnTagLeavesItWithNoTagInItsPropertyDialog) {
    start_with_window();
    place("Push Button");
    properties().press("Font...");
    dialog.set("Face", first_face()).set("Size", "14").set("Tag", "HEADING").press("Define Tag").ok();
    // The font dialog has closed, so the driver now reads the property dialog that was beneath it.
    ASSERT_EQ(dialog.value("Font tag"), "HEADING");
    dialog.press("Font...").set("Tags of the screenset", "HEADING").press("Delete Tag");
    EXPECT_THAT(answer(QMessageBox::Yes), HasSubstr("HEADING"));
    // Cancelling the font dialog does not bring the deleted tag back, and the property dialog
    // beneath must follow.
    dialog.cancel();
    EXPECT_EQ(dialog.value("Font tag"), message(161));
    dialog.ok();
    EXPECT_EQ(tag_of_current(), message(161));
}

TEST_F(Fonts, ATagOfAnUnusualSizeIsShownAndKeptAtItsOwnSize) {
    start_with_window();
    place("Push Button");
    font_dialog().set("Face", first_face()).set("Size", "12").set("Tag", "ODD").press("Define Tag");
    // As another system may have stored it: at a size that the faces here do not offer.
    FontClient fonts(library.database());
    // The whole stored record is copied and only its size changed, so that the tag and the other
    // attributes stay as the dialog wrote them.
    StoredFont odd = *fonts.find("ODD");
    odd.record.point_size = 11;
    ASSERT_TRUE(fonts.add(odd.record, odd.face));
    // The dialog still shows ODD at 12 points. Another tag is taken in between so that ODD is
    // really taken again, with the size now stored.
    dialog.set("Tags of the screenset", message(159)).set("Tags of the screenset", "ODD");
    EXPECT_EQ(dialog.value("Size"), "11");
    dialog.ok();
    EXPECT_EQ(dialog.title(), "") << "nothing was changed, so nothing is asked";
    EXPECT_EQ(FontClient(library.database()).find("ODD")->record.point_size.value(), 11);
    font_dialog();
    EXPECT_EQ(dialog.value("Tag"), "ODD");
    EXPECT_EQ(dialog.value("Size"), "11");
    dialog.cancel();
}

TEST_F(Fonts, TakeATagInThePropertyDialog) {
    start_with_window();
    place("Push Button");
    draw("Push Button", "WINDOW1", {40, 120});
    const std::string face = first_face();
    // The tag is defined but the dialog cancelled, so HEADING exists while the current button
    // stays on its built-in tag.
    dialog.set("Face", face).set("Size", "14").set("Tag", "HEADING").press("Define Tag").cancel();

    properties();
    EXPECT_EQ(dialog.value("Font tag"), message(159));
    // Unlike the font dialog's list, this one also offers the name for no tag, between the
    // built-in tags and the screenset's own.
    EXPECT_THAT(dialog.items("Font tag"),
                ElementsAre(message(159), message(157), message(158), message(161), "HEADING"));
    dialog.set("Font tag", message(161));
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr(message(159)));
    EXPECT_EQ(dialog.value("Font tag"), message(159)) << "a built-in font is no tag to take off";
    dialog.set("Font tag", "HEADING");
    // The status line follows the tag as soon as it is chosen, before the property dialog is
    // accepted.
    EXPECT_THAT(status(), HasSubstr(described(face, 14)));
    dialog.ok();
    click("BUTTON1");
    // Both buttons are now on HEADING, which makes it the shared tag that the questions below
    // need.
    properties().set("Font tag", "HEADING").ok();

    // Taking one object off a shared tag is asked; it keeps the look of the tag.
    for (const auto button : {QMessageBox::No, QMessageBox::Yes}) {
        properties().set("Font tag", message(161));
        EXPECT_THAT(answer(button), HasSubstr("HEADING"));
        // No puts HEADING back in the field; Yes leaves the name for no tag.
        EXPECT_EQ(dialog.value("Font tag"), button == QMessageBox::Yes ? message(161) : "HEADING");
        // Cancelled after Yes as well, and yet the button has no tag afterwards: the answer to the
        // question took effect by itself.
        dialog.cancel();
    }
    EXPECT_EQ(tag_of_current(), message(161));
    font_dialog();
    EXPECT_EQ(dialog.value("Face"), face);
    EXPECT_EQ(dialog.value("Size"), "14");
    dialog.cancel();

    save_and_reopen();
    // The other button never left HEADING, so it must still have that tag's font after reopening.
    click("BUTTON2");
    EXPECT_THAT(status(), HasSubstr(described(face, 14)));
}

/// The name that stands for no tag is never a tag's own: a font given under it is one that no tag names.
TEST_F(Fonts, TheNameForNoTagNamesNoTag) {
    start_with_window();
    place("Push Button");
    const std::string face = first_face();
    dialog.set("Face", face).set("Size", "14").set("Tag", message(161)).press("Define Tag");
    EXPECT_THAT(dialog.items("Tags of the screenset"), ElementsAre(message(159), message(157), message(158)));
    dialog.ok();
    ASSERT_EQ(dialog.title(), "");
    // The list could merely hide the name, so the database is asked too.
    EXPECT_FALSE(FontClient(library.database()).find(message(161)));
    EXPECT_THAT(status(), HasSubstr(described(face, 14)));
    properties();
    EXPECT_THAT(dialog.items("Font tag"), ElementsAre(message(159), message(157), message(158), message(161)));
    EXPECT_EQ(dialog.value("Font tag"), message(161));
    dialog.cancel();
}

TEST_F(Fonts, OnlyATypedTagThatTheScreensetHasCanBeDeleted) {
    start_with_window();
    place("Push Button");
    font_dialog().set("Face", first_face()).set("Tag", "SPARE").press("Define Tag");
    // An unknown name, the screenset's own tag and a built-in one. With the deletable case in the
    // middle, the button has to be seen going on and then off again.
    const std::pair<std::string, bool> cases[] = {{"OTHER", false}, {"SPARE", true}, {message(159), false}};
    for (const auto& [typed, deletable] : cases) {
        dialog.set("Tag", typed);
        EXPECT_EQ(dialog.enabled("Delete Tag"), deletable) << typed;
    }
    dialog.cancel();
}

TEST_F(Fonts, OpenTheFontDialogFromAPropertyDialog) {
    start_with_window();
    place("Push Button");
    properties().press("Font...");
    ASSERT_EQ(dialog.title(), "Font");
    // The face is read from the dialog already up, since first_face() would open one from the
    // menu.
    const std::string face = dialog.items("Face").front();
    dialog.set("Face", face).set("Size", "14").set("Tag", "HEADING").press("Define Tag").ok();
    EXPECT_EQ(dialog.value("Font tag"), "HEADING") << "the property dialog shows the tag given";
    dialog.ok();
    ASSERT_EQ(dialog.title(), "");
    EXPECT_THAT(status(), HasSubstr(described(face, 14)));
    font_dialog();
    EXPECT_EQ(dialog.value("Face"), face);
    EXPECT_EQ(dialog.value("Size"), "14");
    dialog.cancel();
}

TEST_F(Fonts, AFontThatATagNamesIsShownWithTheTag) {
    start_with_window();
    place("Push Button");
    const std::string face = first_face();
    // Reset returns the dialog to the font it opened with, while HEADING stays defined in the
    // screenset.
    dialog.set("Face", face).set("Size", "14").set("Tag", "HEADING").press("Define Tag").press("Reset");
    dialog.set("Tags of the screenset", message(159));
    ASSERT_EQ(dialog.value("Tag"), message(159));
    // The tag is not typed here: it appears because face and size together now match the font
    // stored as HEADING.
    dialog.set("Face", face).set("Size", "14");
    EXPECT_EQ(dialog.value("Tag"), "HEADING");
    EXPECT_TRUE(dialog.enabled("Delete Tag"));
    dialog.set("Bold", "yes");
    EXPECT_EQ(dialog.value("Tag"), "HEADING") << "a changed font keeps the tag, to be defined anew";
    dialog.cancel();
}

/// A built-in tag's font has a face of its own: another size of that face, which a tag names, is shown with the tag.
TEST_F(Fonts, ATagsFontIsFoundFromABuiltInTagOfItsFace) {
    start_with_window();
    place("Push Button");
    font_dialog().set("Tags of the screenset", message(159));
    // The size must differ from the built-in tag's own, or the new tag would name the very same
    // font. If that size is 14 then 18 is used, otherwise 14.
    const std::string size = dialog.value("Size") == "14" ? "18" : "14";
    dialog.set("Size", size).set("Tag", "HEADING").press("Define Tag");
    // Only the size is set this time; the face must come from the built-in tag for HEADING to be
    // found.
    dialog.set("Tags of the screenset", message(159)).set("Size", size);
    EXPECT_EQ(dialog.value("Tag"), "HEADING");
    EXPECT_TRUE(dialog.enabled("Delete Tag"));
    dialog.cancel();
}

TEST_F(Fonts, EachObjectOnATagIsOneUseAndDeletingItGivesThatUseBack) {
    start_with_window();
    place("Push Button");
    // Cancelled, so BUTTON1 does not go on the tag, and the count below is of the two later
    // buttons alone.
    font_dialog().set("Face", first_face()).set("Size", "14").set("Tag", "HEADING").press("Define Tag").cancel();
    // New objects take the tag just defined.
    draw("Push Button", "WINDOW1", {40, 120});
    draw_window({480, 20, 300, 200});
    draw("Push Button", "WINDOW2", {20, 40});
    EXPECT_EQ(uses_of("HEADING"), 2U);

    click("BUTTON2");
    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    EXPECT_EQ(uses_of("HEADING"), 1U);
    // Clicks well away from the button at 20, 40, so that the window itself is picked. Deleting it
    // takes its button along, and that button's use with it.
    click("WINDOW2", {200, 150});
    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    // Zero and not 999: the tag stays in the screenset with nothing on it until it is deleted.
    EXPECT_EQ(uses_of("HEADING"), 0U);

    // A tag that nothing uses goes without a question.
    click("BUTTON1");
    font_dialog().set("Tags of the screenset", "HEADING").press("Delete Tag");
    EXPECT_FALSE(dialog_is_up() && dialog.title() != "Font") << "no question is asked";
    EXPECT_THAT(dialog.items("Tags of the screenset"), testing::Not(Contains("HEADING")));
    dialog.cancel();
}

TEST_F(Fonts, ChangingTheFontOfATagIsAskedAndChangesTheTag) {
    start_with_window();
    place("Push Button");
    const std::string face = first_face();
    dialog.set("Face", face).set("Size", "14").set("Tag", "HEADING").press("Define Tag").ok();
    ASSERT_EQ(dialog.title(), "");
    for (const auto button : {QMessageBox::No, QMessageBox::Yes}) {
        font_dialog().set("Size", "18");
        ASSERT_EQ(dialog.value("Tag"), "HEADING");
        dialog.ok();
        EXPECT_THAT(answer(button), HasSubstr("HEADING"));
        // After No the stored size is still 14, so the Yes pass starts from the same state and
        // ends at 18.
        const int expected = button == QMessageBox::Yes ? 18 : 14;
        if (button == QMessageBox::No) {
            EXPECT_EQ(dialog.title(), "Font") << "No leaves the dialog up";
            // The refused dialog is closed here so that the next pass can open its own.
            dialog.cancel();
        }
        EXPECT_EQ(FontClient(library.database()).find("HEADING")->record.point_size.value(), expected);
        EXPECT_THAT(status(), HasSubstr(described(face, expected)));
    }
}

/// A new font for a tag, given to one object or defined in the dialog, is shown at once by every object on the tag, in
/// every window.
TEST_F(Fonts, EveryObjectOnATagShowsTheTagsNewFontAtOnce) {
    start_with_window();
    place("Push Button");
    const std::string face = first_face();
    dialog.set("Face", face).set("Size", "14").set("Tag", "HEADING").press("Define Tag").ok();
    ASSERT_EQ(dialog.title(), "");
    draw("Push Button", "WINDOW1", {40, 120});
    draw_window({480, 20, 300, 200});
    draw("Push Button", "WINDOW2", {20, 40});
    // The first button got the tag by OK, and the two drawn later took it as new objects.
    ASSERT_EQ(uses_of("HEADING"), 3U);
    // The widget is looked up by name at each call, so no reference is held across a change of
    // font.
    const auto pixels_of = [this](const std::string& name) { return widget(handle_of(name)).font().pixelSize(); };

    click("BUTTON1");
    font_dialog().set("Size", "24").ok();
    answer(QMessageBox::Yes);
    for (const std::string button : {"BUTTON1", "BUTTON2", "BUTTON3"}) {
        // 24 points are 32 pixels, and the 18 points defined next are 24.
        EXPECT_EQ(pixels_of(button), qRound(24 * 96.0 / 72.0)) << button;
    }
    // Defined and then cancelled: the new size must reach all three buttons without an OK, and the
    // cancel must not undo it.
    font_dialog().set("Size", "18").press("Define Tag").cancel();
    for (const std::string button : {"BUTTON1", "BUTTON2", "BUTTON3"}) {
        EXPECT_EQ(pixels_of(button), qRound(18 * 96.0 / 72.0)) << button;
    }
}

/// A text is measured as a screen reader finds it: by the place that its letters take.
QRect place_of_text(QWidget& window) {
    // Searches the accessible tree depth first with a stack of its own, taking the last child
    // first, and stops at the first static text. The window should hold just one text for the
    // answer to be clear.
    std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(&window)};
    while (!open.empty()) {
        QAccessibleInterface* const heard = open.back();
        open.pop_back();
        // Qt may give no interface for a widget or a child, and such an entry is passed over.
        if (!heard) continue;
        if (heard->role() == QAccessible::StaticText) return heard->rect();
        for (int i = 0; i < heard->childCount(); ++i) open.push_back(heard->child(i));
    }
    // Without a text the rectangle is empty, so its height is 0.
    return {};
}

/// Drawn on a window, or a control of its own in a dialog box.
TEST_F(Fonts, ATextOnATagShowsTheTagsNewFontAtOnce) {
    start_with_window();
    place("Push Button");
    const std::string face = first_face();
    dialog.set("Face", face).set("Size", "14").set("Tag", "HEADING").press("Define Tag").ok();
    draw("Text", "WINDOW1", {200, 160});
    draw_window({460, 20, 300, 200}, "Dialog Box");
    draw("Text", "DIALOG1", {40, 40});
    // The new font is given to the button, so the texts can change only through the tag that they
    // share with it.
    click("BUTTON1");
    const std::string windows[] = {"WINDOW1", "DIALOG1"};
    std::map<std::string, int> before;
    // The heights are kept by window name, to be compared after the tag has changed in both kinds
    // of window.
    for (const std::string& window : windows) before[window] = place_of_text(widget(handle_of(window))).height();

    font_dialog().set("Size", "24").ok();
    answer(QMessageBox::Yes);
    std::map<std::string, int> after;
    for (const std::string& window : windows) {
        after[window] = place_of_text(widget(handle_of(window))).height();
        EXPECT_GT(after[window], before[window]) << window;
    }
    save_and_reopen();
    EXPECT_EQ(place_of_text(widget(handle_of("WINDOW1"))).height(), after["WINDOW1"])
        << "as the screenset shows it when opened";
}

/// A window has no font of its own, and a scroll bar takes none: given a font, each is described as it was, which is
/// also how it is described when it is picked again.
TEST_F(Fonts, AnObjectWithoutAFontIsNotDescribedWithTheFontGiven) {
    start_with_window();
    place("Vertical Scroll Bar");
    // Each object comes with a place to click; the window's is meant to hit the window and not the
    // scroll bar on it.
    const std::pair<std::string, QPoint> objects[] = {{"WINDOW1", {300, 220}}, {"VSCROLL1", {4, 4}}};
    for (const auto& [object, place] : objects) {
        SCOPED_TRACE(object);
        click(object, place);
        const std::string before = status();
        // Makes sure that the click picked the intended object, or two equal descriptions would
        // prove nothing.
        ASSERT_THAT(before, HasSubstr(object));
        font_dialog().set("Size", "24").ok();
        ASSERT_EQ(dialog.title(), "");
        EXPECT_EQ(status(), before);
        click(object, place);
        EXPECT_EQ(status(), before);
    }
}

TEST_F(Fonts, ANewTagGivenWithOkJoinsTheTagLists) {
    start_with_window();
    place("Push Button");
    const std::string face = first_face();
    // Define Tag is not pressed: OK alone must store the new name and put the button on it, hence
    // the one use below.
    font_dialog().set("Face", face).set("Size", "14").set("Tag", "TITLE").ok();
    ASSERT_EQ(dialog.title(), "");
    EXPECT_EQ(uses_of("TITLE"), 1U);
    properties();
    EXPECT_EQ(dialog.value("Font tag"), "TITLE");
    EXPECT_THAT(dialog.items("Font tag"), Contains("TITLE"));
    dialog.cancel();
    EXPECT_THAT(font_dialog().items("Tags of the screenset"), Contains("TITLE"));
    EXPECT_EQ(dialog.value("Tag"), "TITLE");
    EXPECT_TRUE(dialog.enabled("Delete Tag"));
    dialog.cancel();
}

TEST_F(Fonts, ATagWhoseFaceIsNotInstalledShowsTheInterfacesFont) {
    start_with_window();
    place("Push Button");
    font_dialog().set("Face", first_face()).set("Size", "14").set("Tag", "HEADING").press("Define Tag").ok();
    ASSERT_EQ(dialog.title(), "");
    FontClient fonts(library.database());
    const auto stored = fonts.find("HEADING");
    ASSERT_TRUE(stored);
    // The same record is stored again under a face that no machine should have, which leaves the
    // tag, size and styles as they were.
    ASSERT_TRUE(fonts.add(stored->record, "No Such Face Anywhere"));

    // A built-in tag is taken first to learn the face that the interface itself uses here, which
    // HEADING must then fall back to.
    font_dialog().set("Tags of the screenset", message(158));
    const std::string own_face = dialog.value("Face");
    dialog.set("Tags of the screenset", "HEADING");
    EXPECT_FALSE(dialog_is_up() && dialog.title() != "Font") << "nothing is said";
    // The tag is still shown as HEADING; only the face on display is replaced.
    EXPECT_EQ(dialog.value("Tag"), "HEADING");
    EXPECT_EQ(dialog.value("Face"), own_face);
    dialog.cancel();
}

}  // namespace
}  // namespace qv::test
