/*
 * Tests two dialogs of the painter, qvcolor for the colours of controls and qvenvvar for the run
 * time options in the header, by means of a simulated person. Steps are queued with press(),
 * person.then() and person.answer() before the call that uses them up. For qvcolor,
 * select_button() makes a control in the database, a button on the screen and an entry in the
 * selection heap, and run_dialog() repeats the call for as long as the program asks. Results are
 * checked on both sides, the stored record and the colour on the screen.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSpinBox>
#include <gmock/gmock.h>

#include "database/client/color_client.h"
#include "database/client/control_client.h"
#include "database/client/header_client.h"
#include "database/client/screenset_client.h"
#include "database/client/window_client.h"
#include "desktop_support/test_desktop.h"
#include "interfaces/color_dialog_data.h"
#include "interfaces/fem_records.h"
#include "interfaces/painter/tool_block.h"
#include "interfaces/variable_data.h"
#include "support/hex.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

struct Dialogs : ::testing::Test, TestDesktop {
    Dialogs() { EXPECT_TRUE(screenset.open({}, "3.0.01")); }

    static QDialog* dialog() { return first_shown<QDialog>(); }
    static QStringList label_texts() {
        QStringList texts;
        for (const auto* const label : dialog()->findChildren<QLabel*>()) texts << label->text();
        return texts;
    }

    // Queues one step for each label and looks the button up when the step runs, so a label may
    // belong to a dialog that opens later. The ampersand that marks a shortcut is taken out before
    // comparing. Searching for QAbstractButton finds check boxes and radio buttons as well as push
    // buttons.
    void press(std::initializer_list<const char*> labels) {
        for (const char* label : labels) {
            person.then([label] {
                for (auto* const button : dialog()->findChildren<QAbstractButton*>()) {
                    if (button->text().remove('&') == label) return button->click();
                }
                ADD_FAILURE() << "no button " << label;
            });
        }
    }

    GuiHandle main_window = open_main_window();
    ScreensetClient screenset{library.database()};
    HeaderClient header{library.database()};
};

struct Colouring : Dialogs {
    Colouring() { EXPECT_TRUE(windows.select(window)); }

    StoreHandle select_button(const char* name) {
        const StoreHandle slot = *controls.add({ControlKind::push_button}, name);
        EXPECT_TRUE(controls.put_data(slot, VariableData{.items = {0, 0}}.encode()));
        select({*gui.controls.create_button(main_window, {}, name), slot, {}, number_of(ControlKind::push_button)});
        return slot;
    }

    // Entries lie one behind the other from offset 0, and list_count gives both the place of the
    // next one and the length the program sees. The second entry is thus read back at
    // sizeof(SelectionEntry).
    void select(const SelectionEntry& entry) {
        EXPECT_TRUE(selection->put(target.list_count * sizeof entry, entry));
        target.list_count += 1;
    }

    /// As the painter does, it calls again while the dialog wants to apply.
    void run_dialog() {
        do {
            runtime.programs.call("qvcolor", {bytes_of(tool), bytes_of(target)});
        } while (target.result == 1);
    }

    // Number 0 in a control's record stands for the default and has no entry in the colour table,
    // so it must not be looked up there.
    std::string background_of(const char* name) {
        const std::uint32_t number = controls.find_anywhere(name)->background;
        return number == 0 ? "default" : colors.read(number)->name;
    }

    WindowClient windows{library.database()};
    ControlClient controls{library.database()};
    ColorClient colors{library.database()};
    StoreHandle window = *windows.add({}, "ORDERS");
    ScopedHeap selection{runtime.heaps};
    // With this flag on, the person is asked about a control before it is coloured. Tests that
    // queue no answers for this set it to 0.
    PntToolBlock tool{.portability_warnings = 1};
    ColorTargetRecord target{.list_heap = selection.id(), .kind = ObjectKind::multiple_selection};
};

TEST_F(Colouring, OnlyTheSelectedControlsThatThePersonConfirmsAreColoured) {
    select_button("FIRST");
    select_button("SECOND");
    // This entry and the next, a text and one without a window, must be passed over without a
    // question. The two answers below are meant for FIRST and SECOND, in the order of the list.
    select({main_window, 1, {}, SelectionEntry::text_control});
    select({GuiHandle::none, 1, {}, number_of(ControlKind::push_button)});

    press({"Red", "Apply"});
    person.answer(QMessageBox::No).answer(QMessageBox::Yes);
    press({"Close"});
    run_dialog();

    EXPECT_EQ(tool.screenset_changed, 1);
    EXPECT_EQ(dialog(), nullptr);
    const GuiColour red = *gui.colours.find("RED");
    EXPECT_NE(*gui.colours.get(selection->get<SelectionEntry>(0).window, ColourRole::background), red);
    EXPECT_EQ(*gui.colours.get(selection->get<SelectionEntry>(sizeof(SelectionEntry)).window, ColourRole::background),
              red);

    // Going through a file shows that the colour is in the saved screenset and not merely in the
    // open one. Its use count of 1 shows that the refused FIRST takes no share in RED.
    ASSERT_TRUE(screenset.save(directory / "a.gs"));
    ASSERT_TRUE(screenset.load(directory / "a.gs"));
    EXPECT_EQ(background_of("FIRST"), "default");
    EXPECT_EQ(background_of("SECOND"), "RED");
    EXPECT_EQ(colors.read(controls.find_anywhere("SECOND")->background)->record.use_count, 1U);
}

TEST_F(Colouring, ReturningOneSideToItsDefaultKeepsTheOther) {
    const StoreHandle slot = select_button("OK");
    const GuiHandle button = selection->get<SelectionEntry>(0).window;
    target = {.key = slot, .window = button, .kind = ObjectKind::push_button};
    tool.portability_warnings = 0;

    // The dialog opens on the background, so Yellow goes there, and Text switches to the
    // foreground for Blue. The second dialog opens on the background again: Default clears Yellow
    // and must leave Blue alone.
    press({"Yellow", "Text", "Blue", "Apply", "Close"});
    run_dialog();
    press({"Default", "Apply", "Close"});
    run_dialog();

    EXPECT_EQ(background_of("OK"), "default");
    EXPECT_EQ(*gui.colours.get(button, ColourRole::foreground), *gui.colours.find("BLUE"));
}

TEST_F(Colouring, AnErrorEndsTheDialogButKeepsWhatWasStoredAndAppliesNothingLater) {
    select_button("FIRST");
    // No control has the number 99, so the apply fails here, after FIRST has already been
    // coloured.
    select({main_window, 99, {}, number_of(ControlKind::entry_field)});
    tool.portability_warnings = 0;

    press({"Green", "Apply"});
    person.answer(QMessageBox::Close);
    run_dialog();
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_TRUE(windows.select(window));
    EXPECT_EQ(background_of("FIRST"), "GREEN");

    // A new block sets screenset_changed back to 0, so a 1 afterwards could come only from
    // something applied late in this run.
    tool = {.handing_over = 1};
    press({"Close"});
    run_dialog();
    EXPECT_EQ(tool.screenset_changed, 0);
}

TEST_F(Colouring, AnObjectWithoutAWindowIsStoredAndOneWhoseWindowIsGoneIsReported) {
    const StoreHandle slot = select_button("OK");
    const GuiHandle button = selection->get<SelectionEntry>(0).window;
    tool.portability_warnings = 0;

    target = {.key = slot, .kind = ObjectKind::push_button};
    press({"Red", "Apply", "Close"});
    run_dialog();
    EXPECT_EQ(background_of("OK"), "RED");
    EXPECT_TRUE(person.messages_read.empty());

    target.window = button;
    press({"Blue"});
    // The button goes after the dialog has opened and before Apply, so the failure falls in the
    // applying. The record takes BLUE all the same, although the screen cannot show it.
    person.then([&] { gui.controls.destroy(button); });
    press({"Apply"});
    person.answer(QMessageBox::Close);
    run_dialog();
    ASSERT_EQ(person.messages_read.size(), 1U);
    EXPECT_THAT(person.messages_read[0], ::testing::HasSubstr("function 13102"));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(background_of("OK"), "BLUE");
}

TEST_F(Colouring, AnObjectWithoutAWindowOpensWithDefaultsWhateverColourItsRecordNames) {
    // A number that the colour table does not hold: with no window to show it on, it is not looked up.
    const StoreHandle slot = select_button("OK");
    ASSERT_TRUE(controls.set_color(slot, ColorRole::background, 77));
    target = {.key = slot, .kind = ObjectKind::push_button};

    person.then([] {
        // A message box is a QDialog too, so dialog() could return an error message in place of
        // the colour dialog.
        ASSERT_EQ(qobject_cast<QMessageBox*>(dialog()), nullptr);
        const QStringList shown = label_texts();
        EXPECT_EQ(shown.count("Default"), 2) << shown.join('|').toStdString();
    });
    press({"Close"});
    run_dialog();
    EXPECT_TRUE(person.messages_read.empty());
}

TEST_F(Colouring, AStoredColourShowsAsTheFirstStandardColourThatBeginsItsName) {
    const struct {
        const char* stored;
        // The comparison ignores case and looks at the beginning of the name: "LIGHT REDDISH"
        // starts with Light red, "blue-green" with Blue, and "ORANGE" with none of them, which
        // shows as Default.
        const char* shown;
    } cases[] = {{"LIGHT REDDISH", "Light red"}, {"blue-green", "Blue"}, {"ORANGE", "Default"}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.stored);
        const StoreHandle slot = select_button(each.stored);
        const auto color = colors.add({}, each.stored);
        ASSERT_TRUE(color);
        ASSERT_TRUE(controls.set_color(slot, ColorRole::foreground, color->record.index));
        // Assigning a whole new record also resets list_count, so the next pass writes its button
        // over entry 0, where this line reads it.
        target = {.key = slot, .window = selection->get<SelectionEntry>(0).window, .kind = ObjectKind::entry_field};

        person.then([&] {
            ASSERT_EQ(qobject_cast<QMessageBox*>(dialog()), nullptr);
            const QStringList shown = label_texts();
            EXPECT_EQ(shown.join('|').toStdString(), std::string(each.shown) + "|Default");
        });
        press({"Close"});
        run_dialog();
    }
}

/// A colour that the interface has no name for, as a file from elsewhere may hold, stays on the side not applied.
TEST_F(Colouring, ApplyingOneSideKeepsTheOthersColourThatTheInterfaceDoesNotKnow) {
    const StoreHandle slot = select_button("OK");
    const GuiHandle button = selection->get<SelectionEntry>(0).window;
    const auto orange = colors.add({}, "ORANGE");
    ASSERT_TRUE(orange);
    ASSERT_TRUE(controls.set_color(slot, ColorRole::foreground, orange->record.index));
    target = {.key = slot, .window = button, .kind = ObjectKind::push_button};
    tool.portability_warnings = 0;

    // The second colour proves that the first Apply did not end the dialog over the unknown name.
    press({"Red", "Apply", "Blue", "Apply", "Close"});
    run_dialog();

    EXPECT_THAT(person.messages_read, ::testing::IsEmpty());
    EXPECT_EQ(background_of("OK"), "BLUE") << "the dialog stayed up for the second colour";
    EXPECT_EQ(*gui.colours.get(button, ColourRole::background), *gui.colours.find("BLUE"));
    EXPECT_EQ(colors.read(controls.find_anywhere("OK")->foreground)->name, "ORANGE");
}

TEST_F(Colouring, ARunTimeThatHasLostTheScreenIsReportedOnceAndTheDialogOpensAfresh) {
    select_button("OK");
    tool.portability_warnings = 0;
    press({"Red", "Apply"});
    // Called directly because run_dialog() would go on by itself. The call returns on Apply with
    // the dialog still up in qvrun, and the quit below then takes it away between two calls.
    runtime.programs.call("qvcolor", {bytes_of(tool), bytes_of(target)});
    ASSERT_EQ(target.result, 1);

    PntControlBlock quit{.control_code = ControlCode::quit};
    quit.name_screenset(color_screenset);
    runtime.programs.call("qvrun", {bytes_of(quit)});
    runtime.programs.call("qvcolor", {bytes_of(tool), bytes_of(target)});
    EXPECT_THAT(console.lines, ElementsAre(StartsWith("cannot initialize qvrun, error code, ")));
    EXPECT_EQ(target.result, 0);
    EXPECT_EQ(tool.handing_over, 0);

    press({"Close"});
    run_dialog();
    EXPECT_EQ(console.lines.size(), 1U);
}

TEST_F(Dialogs, AnOptionFlagOfTheLowerRowsCountsOnlyWithTheOneAbove) {
    DbHeadRecord record = *header.read();
    // Four different values, so that a change to the wrong byte would show; option number 7 may
    // replace the first alone.
    record.more_run_time_options = {0, 1, 2, 3};
    ASSERT_TRUE(header.write(record));
    const auto stored = [&] {
        return hex(header.read()->run_time_options) + " " + hex(header.read()->more_run_time_options);
    };

    // An option depends on the one 16 before it. Option 25 counts because 9 is on, giving 80 in
    // the second and fourth bytes; 17 does not, because 1 is off, so the third byte stays 00.
    press({"9", "17", "25", "Option number:"});
    person.then([] { dialog()->findChild<QSpinBox*>()->setValue(7); });
    press({"OK"});
    runtime.programs.call("qvenvvar");
    EXPECT_EQ(stored(), "00 80 00 80 07 01 02 03");

    // Cancel must drop option 1. Option 16 is the lowest bit of the second byte, which turns 80
    // into 81.
    press({"1", "Cancel"});
    runtime.programs.call("qvenvvar");
    press({"16", "OK"});
    runtime.programs.call("qvenvvar");
    EXPECT_EQ(stored(), "00 81 00 80 07 01 02 03");
}

TEST_F(Dialogs, AHeaderThatCannotBeReadIsReported) {
    // With the screenset ended there is no header to read, and the program has to say so once and
    // return.
    screenset.end();
    person.answer(QMessageBox::Ok);
    runtime.programs.call("qvenvvar");
    EXPECT_EQ(person.messages_read.size(), 1U);
}

}  // namespace
}  // namespace qv::test
