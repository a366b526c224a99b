/*
 * Drives the painter's dialogs for screenset properties, mouse buttons, the grid and scaling, and
 * checks what each one keeps. The usual path is to start with a window, open a dialog, set fields,
 * end it with OK or Cancel, and open it again to see what was taken. Where the dialog alone is not
 * enough, a test looks further: into the stored header, at the store's bytes, or at how far a drag
 * moves a button. One dialog driver serves all the tests, so a dialog has to be ended before the
 * next is opened.
 */
#include "amending.h"
#include "database/client/header_client.h"
#include "runtime/whole_files.h"
#include "store/store_client.h"

namespace qv::test {
namespace {

class ScreensetSettings : public Amending {
public:
    // Leaves the dialog open and hands back the shared driver, so that calls can be chained. The
    // caller has to end it with ok or cancel.
    DialogDriver& screenset_properties() {
        choose("Screenset", "Properties");
        return dialog;
    }
    /// A configuration of the person's own, without the scheme's line, and with the sections given.
    void configure_no_mouse_scheme(const std::string& sections = "") {
        std::string own(as_text(*read_file(files, *runtime.file_names.locate("$QVGDIR/qv.cfg"))));
        // The helper returns nothing because ASSERT needs a void function. When it fails it leaves
        // only this helper, and the calling test runs on.
        const std::size_t line = own.find("MOUSE BUTTON CONFIGURATION");
        ASSERT_NE(line, std::string::npos);
        // The count takes in the newline: with the text at 100 and the newline at 130, 31
        // characters go. Were there no newline, the sum would wrap to a huge count and erase would
        // stop at the end of the text.
        own.erase(line, own.find('\n', line) + 1 - line);
        directory.write("qv.cfg", own + sections);
    }
};

TEST_F(ScreensetSettings, KeepTheIdentifierInUpperCaseThroughSavingAndOpening) {
    start_with_window();
    // Typed in lower case, so that the capitals read after reopening can only be the program's
    // doing.
    screenset_properties().set("Identifier", "orders").set("Decimal point", ",").set("Thousands separator", ".");
    dialog.ok();
    ASSERT_EQ(dialog.title(), "");
    save_and_reopen();
    screenset_properties();
    EXPECT_EQ(dialog.value("Identifier"), "ORDERS");
    EXPECT_EQ(dialog.value("Decimal point"), ",");
    EXPECT_EQ(dialog.value("Thousands separator"), ".");
    dialog.cancel();
}

TEST_F(ScreensetSettings, StoreTheEmulationUpToItsFirstSpaceAndShowItWhole) {
    start_with_window();
    screenset_properties().set("Emulation", "AB CD").ok();
    ASSERT_EQ(dialog.title(), "");
    // The header holds only what stands before the space, while the dialog below still has to show
    // both words. A failed read gives "?", which cannot pass for "AB".
    EXPECT_EQ(HeaderClient(library.database()).text(HeaderText::base_library).value_or("?"), "AB");
    // The first pass types XY and cancels; the second shows that the cancel dropped it. The second
    // pass leaves its dialog open for the cancel after the loop.
    for (const bool leaving : {true, false}) {
        screenset_properties();
        EXPECT_EQ(dialog.value("Emulation"), "AB CD");
        if (leaving) dialog.set("Emulation", "XY").cancel();
    }
    dialog.cancel();
}

TEST_F(ScreensetSettings, RefuseAnIdentifierThatIsNoNameAndKeepWhatWasTyped) {
    start_with_window();
    screenset_properties().set("Identifier", "*ORD");
    EXPECT_EQ(refusal(), runtime.messages.text("qv-db", 16, {"", "*ORD"}).value());
    EXPECT_EQ(dialog.title(), "Screenset Properties");
    // The refused text stays in the field to be corrected, and only the cancel below throws it
    // away, so the reopened dialog shows an empty identifier.
    EXPECT_EQ(dialog.value("Identifier"), "*ORD");
    dialog.cancel();
    screenset_properties();
    EXPECT_EQ(dialog.value("Identifier"), "");
    dialog.cancel();
}

TEST_F(ScreensetSettings, TakeNothingFromTheDialogWhenTheHeaderCannotBeRead) {
    start_with_window();
    // As the dialog shows once it has been left.
    screenset_properties().cancel();
    screenset_properties();
    // The measure for the last comparison. It is taken after one cancel because cancelling can
    // itself change what the dialog shows next, as the ANSI constants do.
    const DialogDriver::Values before = dialog.values();
    dialog.cancel();

    StoreClient store(library.store());
    const StoreHandle blob = load_padded<RecordHandle>(*store.screenset_data(), 5);
    const ByteBuffer whole = *store.blob(blob);
    // The blob is made one byte too short, and the whole one is kept to be put back later.
    ByteBuffer cut = whole;
    cut.pop_back();
    // The same handle has to come back, or the screenset's data would still lead to the undamaged
    // blob.
    ASSERT_EQ(store.write_blob(blob, cut).value_or(0), blob);

    const std::string damaged = runtime.messages.text("qv-db", 57, {}).value();
    screenset_properties();
    EXPECT_THAT(answer(QMessageBox::Ok), testing::HasSubstr(damaged));
    // The option is turned to the opposite of what it was, so that there is a real change to lose
    // whichever way it stood.
    dialog.set("Identifier", "ORDERS")
        .set("Copybook option 5", before.at("Copybook option 5") == "yes" ? "no" : "yes")
        .ok();
    EXPECT_THAT(answer(QMessageBox::Ok), testing::HasSubstr(damaged));
    EXPECT_EQ(dialog.title(), "Screenset Properties");
    EXPECT_EQ(dialog.value("Identifier"), "ORDERS");
    dialog.cancel();
    EXPECT_THAT(answer(QMessageBox::Ok), testing::HasSubstr(damaged));
    // Neither the OK nor the cancel may have written over the damaged blob.
    EXPECT_EQ(*store.blob(blob), cut);

    ASSERT_EQ(store.write_blob(blob, whole).value_or(0), blob);
    screenset_properties();
    // With the blob whole again, all the values are compared, so an identifier or option taken in
    // spite of the error would show here.
    EXPECT_EQ(dialog.values(), before);
    dialog.cancel();
}

TEST_F(ScreensetSettings, LeaveTheCopybookOptionsAsTheyWereWhenCancelledAndOfferAnsiConstantsWithoutVxOnes) {
    start_with_window();
    screenset_properties();
    DialogDriver::Values before = dialog.values();
    // The product's settings ask for neither ANSI nor VX constants.
    ASSERT_EQ(before.at("ANSI constants"), "no");
    dialog.set("ANSI constants", "yes")
        .set("Level-88 names for flags", before.at("Level-88 names for flags") == "yes" ? "no" : "yes")
        .cancel();
    screenset_properties();
    // The one value expected to differ after the cancel. The level-88 choice was turned over as
    // well and must be back as it was.
    before["ANSI constants"] = "yes";
    EXPECT_EQ(dialog.values(), before);
    dialog.cancel();
}

TEST_F(ScreensetSettings, OfferAnsiConstantsWithoutVxOnesAfterCancellingThoughTheOptionsWereConfirmedBefore) {
    start_with_window();
    screenset_properties();
    const std::string level_88 = dialog.value("Level-88 names for flags") == "yes" ? "no" : "yes";
    dialog.set("Identifier", "ORDERS").set("ANSI constants", "no").set("Level-88 names for flags", level_88).ok();
    ASSERT_FALSE(dialog_is_up());
    // Nothing is typed before this cancel and "no" was confirmed above, so the "yes" seen next
    // comes from cancelling, not from a kept entry.
    screenset_properties().cancel();
    screenset_properties();
    EXPECT_EQ(dialog.value("ANSI constants"), "yes");
    EXPECT_EQ(dialog.value("Level-88 names for flags"), level_88);
    dialog.cancel();
}

TEST_F(ScreensetSettings, ShowNoAnsiConstantsAfterCancellingWhenVxOnesAreSet) {
    configure("DATA BLOCK VX-CONSTANTS", "YES");
    start_with_window();
    // "Yes" is typed before the cancel, so a "no" afterwards shows that neither the entry nor the
    // cancel turned the option on.
    screenset_properties().set("ANSI constants", "yes").cancel();
    screenset_properties();
    EXPECT_EQ(dialog.value("ANSI constants"), "no");
    dialog.cancel();
}

TEST_F(ScreensetSettings, LetTheRightButtonMoveWhenEachButtonIsChosen) {
    start_with_window();
    place("Push Button");
    const QRect before = bounds_of("BUTTON1");

    choose("Options", "Mouse Buttons");
    dialog.press("Each button as chosen below").set("Right button", "Move").set("Middle button", "Size").ok();
    ASSERT_EQ(dialog.title(), "");
    drag("BUTTON1", {6, 6}, {32, 32}, Qt::RightButton);
    // The rectangle must be shifted by the dragged distance with its size unchanged; a right
    // button that still sized would fail this.
    EXPECT_EQ(bounds_of("BUTTON1"), before.translated(32, 32));

    choose("Options", "Mouse Buttons");
    EXPECT_EQ(dialog.value("Right button"), "Move");
    dialog.cancel();
}

TEST_F(ScreensetSettings, ShowTheButtonsThatWorkWhenNoSchemeIsConfiguredAndKeepThemThroughAnUnchangedOk) {
    configure_no_mouse_scheme();
    start_with_window();
    place("Push Button");
    const QRect before = bounds_of("BUTTON1");

    choose("Options", "Mouse Buttons");
    EXPECT_EQ(dialog.value("Left moves, right sizes"), "yes");
    dialog.ok();
    ASSERT_EQ(dialog.title(), "");
    drag("BUTTON1", {6, 6}, {24, 16});
    EXPECT_EQ(bounds_of("BUTTON1"), before.translated(24, 16));
}

/// Without a scheme configured, choosing each button starts from those that work, the left one moving and the right
/// one sizing, unless the person has given the buttons actions of their own.
TEST_F(ScreensetSettings, OfferTheButtonsThatWorkToChooseFromWhenNoSchemeIsConfigured) {
    // The actions start in the same column: 11 letters and 20 spaces, or 13 and 18, make 31 either
    // way. Text 162 is the moving action, 163 the sizing one, and 165 stands for the button
    // without either. In the second case the right button gets 165, as the person's section does
    // not name it.
    const struct {
        std::string section;
        std::array<std::string, 3> offered;
    } cases[] = {{"", {message(162), message(165), message(163)}},
                 {"[MOUSE-BUTTONS]\nLeft button" + std::string(20, ' ') + "Move\nMiddle button" + std::string(18, ' ') +
                      "Size\n",
                  {message(162), message(163), message(165)}}};
    for (const auto& [section, offered] : cases) {
        SCOPED_TRACE(section);
        configure_no_mouse_scheme(section);
        start_with_window();
        place("Push Button");
        const QRect before = bounds_of("BUTTON1");

        choose("Options", "Mouse Buttons");
        dialog.press("Each button as chosen below");
        EXPECT_EQ(dialog.value("Left button"), offered[0]);
        EXPECT_EQ(dialog.value("Middle button"), offered[1]);
        EXPECT_EQ(dialog.value("Right button"), offered[2]);
        dialog.ok();
        ASSERT_EQ(dialog.title(), "");
        drag("BUTTON1", {6, 6}, {24, 16});
        EXPECT_EQ(bounds_of("BUTTON1"), before.translated(24, 16));
        // The painter has to be ended before the next case can start it with another
        // configuration. If it asks something on the way out, the answer is No.
        choose("File", "Exit");
        if (dialog_is_up()) answer(QMessageBox::No);
        ASSERT_FALSE(running());
    }
}

TEST_F(ScreensetSettings, KeepTheGridOptionsWithTheScreensetAndNotWhenCancelled) {
    start_with_window();
    choose("Arrange", "Grid");
    EXPECT_EQ(dialog.value("Grid option 2"), "no");
    dialog.set("Grid option 2", "yes").set("Grid option 4", "yes").ok();
    ASSERT_EQ(dialog.title(), "");
    choose("Arrange", "Grid");
    // Cancelled just before saving, so option 2 would come back as "no" if the cancel had let the
    // change through.
    dialog.set("Grid option 2", "no").cancel();
    save_and_reopen();

    choose("Arrange", "Grid");
    EXPECT_EQ(dialog.value("Grid option 1"), "no");
    EXPECT_EQ(dialog.value("Grid option 2"), "yes");
    EXPECT_EQ(dialog.value("Grid option 3"), "no");
    EXPECT_EQ(dialog.value("Grid option 4"), "yes");
    dialog.cancel();

    // A new screenset starts without them.
    choose("File", "New");
    if (dialog_is_up()) cancel_dialog();
    choose("Arrange", "Grid");
    EXPECT_EQ(dialog.value("Grid option 2"), "no");
    dialog.cancel();
}

TEST_F(ScreensetSettings, KeepTheKindsThatAreSizedWithASelection) {
    start_with_window();
    choose("Options", "Scaling");
    const std::string before = dialog.value("Push buttons");
    // Turned to the opposite of what it was, so the test does not depend on how the kind is set at
    // first.
    dialog.set("Push buttons", before == "yes" ? "no" : "yes").ok();
    choose("Options", "Scaling");
    EXPECT_NE(dialog.value("Push buttons"), before);
    dialog.cancel();
}

}  // namespace
}  // namespace qv::test
