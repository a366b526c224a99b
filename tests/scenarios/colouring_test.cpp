/*
 * Colours objects through the colour dialog and checks the result on screen, in the file after a
 * restart and in the database. The dialog is open beside the painter, so the tests go back and
 * forth between the two: press() works the colour dialog, while click(), choose() and answer()
 * work the painter and its messages. What is selected when Apply is pressed gets the colour. The
 * last test replaces the dialog's program and records the calls to the form editor, to see what
 * the painter does once the dialog returns.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

#include "database/client/color_client.h"
#include "database/client/control_client.h"
#include "database/client/screenset_client.h"
#include "database/client/window_client.h"
#include "dialog_driver.h"
#include "interfaces/color_dialog_data.h"
#include "interfaces/painter/tool_block.h"
#include "painting.h"

namespace qv::test {
namespace {

class Colouring : public Painting {
public:
    /// The colour dialog stays open beside the painter, so it is found by its title and not as the modal one.
    static QDialog* colour_dialog() {
        // Hidden dialogs are passed over, so a closed one that still exists counts as gone and the
        // result is null.
        for (QWidget* const window : QApplication::topLevelWidgets()) {
            auto* const dialog = qobject_cast<QDialog*>(window);
            if (dialog && dialog->isVisible() && dialog->windowTitle() == "Colours") return dialog;
        }
        return nullptr;
    }

    // A failed assertion here leaves this helper only, and the test goes on. The button's text is
    // compared without its mnemonic sign, so "&Red" is found as Red. The search ends with the
    // click, as that may close the dialog that owns the buttons still to be looked at.
    void press(const QString& label) {
        QDialog* const dialog = colour_dialog();
        ASSERT_NE(dialog, nullptr) << "The colour dialog is not up";
        for (auto* const button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text().remove('&') == label) {
                button->click();
                return settle();
            }
        }
        ADD_FAILURE() << "The colour dialog has no button " << label.toStdString();
    }

    // An object without a background of its own gives the default colour, so such an object can be
    // compared before and after like any other.
    GuiColour background_of(const std::string& name) {
        return gui.colours.get(handle_of(name), ColourRole::background).value_or(GuiColour{});
    }
};

TEST_F(Colouring, TheColoursOfTheSelectionAreAppliedAsThePersonConfirmsAndKept) {
    // With this setting on, colouring a push button is confirmed by a question for each button,
    // which gives the test its No and its Yes.
    configure("ISSUE PORTABILITY WARNINGS", "YES");
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    draw("Text", "ORDERS", {200, 120});
    const auto before = background_of("OK");

    click("OK", {20, 10});
    // Shift adds CANCEL and the drawn text to the selection that starts with OK. It is let go
    // before the menu is used.
    person.hold(Qt::ShiftModifier);
    click("CANCEL", {20, 10});
    click("ORDERS", {204, 124});
    person.hold({});
    choose("Edit", "Colours");
    press("Red");
    press("Apply");
    // The questions follow the selection: No leaves OK as it was, Yes colours CANCEL. The text
    // needs no confirmation, so no third question may be waiting afterwards.
    EXPECT_THAT(answer(QMessageBox::No), testing::HasSubstr("push button"));
    answer(QMessageBox::Yes);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "A question is still waiting";

    const GuiColour red = *gui.colours.find("RED");
    EXPECT_EQ(background_of("OK"), before);
    EXPECT_EQ(background_of("CANCEL"), red);
    press("Close");
    EXPECT_EQ(colour_dialog(), nullptr);

    choose("File", "Exit");
    EXPECT_THAT(answer(QMessageBox::Yes), testing::HasSubstr("a.gs"));
    // The screenset is read from its file again, so the colours seen now are those that were
    // saved.
    start({"a"});
    EXPECT_EQ(background_of("CANCEL"), red);
    EXPECT_NE(background_of("OK"), red);
    choose("File", "Exit");
    ASSERT_FALSE(running());

    ScreensetClient screenset(library.database());
    ASSERT_TRUE(screenset.load(directory / "a.gs"));
    WindowClient windows(library.database());
    ASSERT_TRUE(windows.select(windows.find("ORDERS")->handle));
    ControlClient controls(library.database());
    ColorClient colors(library.database());
    // The refused button still has no colour of its own, which the record holds as a reference of
    // 0.
    EXPECT_EQ(controls.find_anywhere("OK")->background, 0U);
    const auto stored = colors.read(controls.find_anywhere("CANCEL")->background);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "RED");
    // The single use is that of CANCEL; neither the refused button nor the text selected with it
    // adds to the count.
    EXPECT_EQ(stored->record.use_count, 1U);
}

TEST_F(Colouring, TheDialogComesBackWhenItWasClosedWhileThePainterHadTheEvent) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    click("OK", {20, 10});
    choose("Edit", "Colours");
    // This click gives the painter an event while the colour dialog is open. Closing the dialog
    // afterwards may or may not bring up a message, so one is answered only if it is there.
    click("ORDERS", {200, 120});
    press("Close");
    if (dialog_is_up()) answer(QMessageBox::Ok);

    choose("Edit", "Colours");
    EXPECT_NE(colour_dialog(), nullptr);
    press("Close");
}

TEST_F(Colouring, ApplyAndCloseStillWorkAfterThePersonHasBeenBackInThePainter) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    const auto before = background_of("OK");
    click("OK", {20, 10});
    choose("Edit", "Colours");
    // The selection moves from OK to CANCEL with the dialog open, and Apply must go by the new
    // one.
    click("CANCEL", {20, 10});
    ASSERT_NE(colour_dialog(), nullptr);

    press("Red");
    press("Apply");
    EXPECT_EQ(background_of("CANCEL"), *gui.colours.find("RED"));
    EXPECT_EQ(background_of("OK"), before);
    press("Close");
    EXPECT_EQ(colour_dialog(), nullptr);
    choose("File", "Exit");
    EXPECT_THAT(answer(QMessageBox::No), testing::HasSubstr("a.gs"));
    EXPECT_FALSE(running());
}

TEST_F(Colouring, APropertyDialogOpensTheColoursOfItsObject) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    click("OK", {20, 10});
    choose("Edit", "Properties");
    DialogDriver properties{*this};
    // This presses a button of the property dialog. The plain press() calls that follow go to the
    // colour dialog that it opens.
    properties.press("Colours...");
    press("Red");
    press("Apply");
    press("Close");
    const GuiColour red = *gui.colours.find("RED");
    EXPECT_EQ(background_of("OK"), red);
    ASSERT_EQ(properties.title(), "Push Button Properties");
    // OK writes the properties back, and they were read before the colour changed. The title is
    // empty once no dialog is left.
    properties.ok();
    EXPECT_EQ(properties.title(), "");
    EXPECT_EQ(background_of("OK"), red) << "confirming the properties keeps the colour";
}

/// Another colour program may say in its result that it changed colours, and need not report it in the tool block.
TEST_F(Colouring, AfterTheDialogTheTextsAreBroughtUpToDate) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    std::vector<FemFunction> calls;
    // The handler notes each function and passes the call on with its blocks to the real form
    // editor, so the painter works as usual while it is watched.
    runtime.programs.add("fem", entry([&](FemParmBlock& block, Bytes second, Bytes third, Bytes fourth) {
                             calls.push_back(block.function);
                             library.form_editor()->call(block, second, third, fourth);
                         }),
                         library.form_editor().canceller());
    int dialog_calls = 0;
    // This program returns at once instead of showing a dialog. It hands nothing over in the tool
    // block and reports the change by its result of 2 alone.
    runtime.programs.add("qvcolor", entry([&](PntToolBlock& tool, ColorTargetRecord& target) {
                             ++dialog_calls;
                             tool.handing_over = 0;
                             target.result = 2;
                         }));
    start({"a"});
    draw("Text", "ORDERS", {200, 120});
    choose("File", "Save");
    // Drawing and saving call the form editor too, so the list starts afresh and holds just what
    // the colour command causes.
    calls.clear();
    choose("Edit", "Colours");
    EXPECT_EQ(dialog_calls, 1);
    const auto refreshed = std::ranges::find(calls, FemFunction::text_refresh_background);
    ASSERT_TRUE(refreshed != calls.end()) << "The background of a lifted text was not taken again";
    // The search starts at the refresh and not at the beginning, so a reload that came before it
    // would not count.
    EXPECT_TRUE(std::find(refreshed, calls.end(), FemFunction::reload_texts) != calls.end())
        << "The texts were not read again once the dialog was closed";

    choose("File", "Exit");
    // The screenset was saved before the dialog was called, so this question shows that the
    // reported change marked it as unsaved.
    EXPECT_THAT(answer(QMessageBox::No), testing::HasSubstr("a.gs"));
    EXPECT_FALSE(running());
}

}  // namespace
}  // namespace qv::test
