/*
 * Copies windows and controls by the menu, by the keyboard and by dragging with Control held, and
 * imports a file named on the clipboard. The tests check the names, places, colours and fonts of
 * the copies, what the status line says meanwhile, and what the saved file holds. After Paste, the
 * copy waits for a click that places it, so choose() is followed by click() or by steps of the
 * simulated person. Some tests replace or remove the exporter and importer programs, and others
 * change the database through its clients between Copy and Paste, so that the copy and its target
 * disagree.
 */
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QToolButton>

#include "database/client/color_client.h"
#include "database/client/control_client.h"
#include "database/client/font_client.h"
#include "database/client/window_client.h"
#include "desktop/gui/input/rubber_band.h"
#include "dialog_driver.h"
#include "interfaces/painter/exchange_blocks.h"
#include "interfaces/painter/tool_block.h"
#include "painting.h"

namespace qv::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Copying : public Painting {};

TEST_F(Copying, APastedListBoxIsPlacedByThePersonAndHasANameOfItsOwn) {
    start();
    draw_window({10, 10, 520, 380});
    draw("List box", "WINDOW1", {20, 20}, {120, 60});
    // Nothing has been copied, so Paste is not offered.
    EXPECT_THROW(choose("Edit", "Paste"), std::logic_error);

    click("LIST1", {10, 10});
    choose("Edit", "Copy");
    choose("Edit", "Paste");
    // Paste only begins the placing; this click ends it and decides where the copy stands.
    click("WINDOW1", {260, 200});
    ASSERT_NE(handle_of("LIST2"), GuiHandle::none);
    // The source was drawn at x 20 and the click was at 260, so the copy must lie well to the
    // right. Its size is not changed by the placing.
    EXPECT_GT(bounds_of("LIST2").x(), bounds_of("LIST1").x() + 100);
    EXPECT_EQ(bounds_of("LIST2").size(), bounds_of("LIST1").size());

    // Giving up the placing pastes nothing.
    choose("Edit", "Paste");
    // The main window has to be active, or the key would not reach the placing that it is to end.
    main_window().activateWindow();
    type(Qt::Key_Escape);
    EXPECT_EQ(handle_of("LIST3"), GuiHandle::none);

    save_as("copied");
    const SavedScreenset file = saved("copied.gs");
    EXPECT_THAT(file.controls_of("WINDOW1"), Contains("LIST2"));
    EXPECT_THAT(file.controls_of("WINDOW1"), Not(Contains("LIST3")));
}

/// A copy that cannot be brought in pastes nothing and says so; the painter goes on.
TEST_F(Copying, WithoutTheImportersLibraryACopySaysThereIsNothingToPasteAndThePainterGoesOn) {
    // Copy does not need this library, so it succeeds and the failure comes when the copy is to be
    // brought in.
    runtime.programs.remove("qvimport.dll");
    start();
    draw_window({10, 10, 520, 380});
    draw("List box", "WINDOW1", {20, 20}, {120, 60});
    // Both ways begin with the list box selected and end at the same message: one goes through the
    // clipboard commands, the other copies and places in a single drag.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"pasted", [&] { choose("Edit", "Copy"), choose("Edit", "Paste"); }}, {"dragged with Control held", [&] {
                                                                                   person.hold(Qt::ControlModifier);
                                                                                   drag("LIST1", {10, 10}, {160, 0});
                                                                                   person.hold({});
                                                                               }}};
    for (const auto& [how, copy] : ways) {
        SCOPED_TRACE(how);
        click("LIST1", {10, 10});
        copy();
        // The whole text is compared with the one that the painter's message file gives for number
        // 33, so the test does not depend on its wording.
        EXPECT_EQ(answer(QMessageBox::Ok), runtime.messages.text("qvpaint", 33, {}).value());
        EXPECT_FALSE(dialog_is_up());
        ASSERT_TRUE(running());
        EXPECT_EQ(handle_of("LIST2"), GuiHandle::none);
    }
}

TEST_F(Copying, APastedWindowBringsItsControls) {
    start();
    draw_window({10, 10, 300, 200});
    draw("Push button", "WINDOW1", {40, 60});
    // This point lies beside the button, so the window itself is selected and not the control in
    // it.
    click("WINDOW1", {150, 150});
    choose("Edit", "Copy");
    choose("Edit", "Paste");
    click("WINDOW1", {200, 180});
    ASSERT_NE(handle_of("WINDOW2"), GuiHandle::none);
    // The control that comes along gets a new name as well, since BUTTON1 is taken in the same
    // screenset.
    EXPECT_NE(handle_of("BUTTON2"), GuiHandle::none);
    EXPECT_THAT(status(), HasSubstr("WINDOW2"));
    save_as("windows");
    EXPECT_THAT(saved("windows.gs").controls_of("WINDOW2"), testing::ElementsAre("BUTTON2"));
}

TEST_F(Copying, SeveralSelectedControlsArePastedTogether) {
    start();
    draw_window({10, 10, 420, 300});
    draw("Push button", "WINDOW1", {20, 20});
    draw("Check box", "WINDOW1", {20, 60});
    choose("Edit", "Select All");
    choose("Edit", "Copy");
    choose("Edit", "Paste");
    click("WINDOW1", {220, 160});
    ASSERT_NE(handle_of("BUTTON2"), GuiHandle::none);
    ASSERT_NE(handle_of("CHECK2"), GuiHandle::none);
    // The distance between the two copies must equal that between their sources, so the group
    // keeps its layout wherever it is put.
    EXPECT_EQ(bounds_of("CHECK2").topLeft() - bounds_of("BUTTON2").topLeft(),
              bounds_of("CHECK1").topLeft() - bounds_of("BUTTON1").topLeft());
}

TEST_F(Copying, DraggingAButtonWithControlHeldLeavesItAndMakesTheCopyCurrent) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    const QRect ok = bounds_of("OK");
    click("OK");
    person.hold(Qt::ControlModifier);
    drag("OK", {10, 10}, {40, 64});
    person.hold({});
    EXPECT_EQ(bounds_of("OK"), ok);
    // A dragged copy of OK is named after its kind, BUTTON1, while a pasted one gets a name made
    // from its source, OK1.
    ASSERT_NE(handle_of("BUTTON1"), GuiHandle::none);
    // The copy stands exactly as far from its source as the mouse was moved, 40 across and 64
    // down, and the source has not moved.
    EXPECT_EQ(bounds_of("BUTTON1"), ok.translated(40, 64));
    EXPECT_THAT(status(), HasSubstr("BUTTON1"));

    save_as("copied");
    EXPECT_THAT(saved("copied.gs").controls_of("ORDERS"), testing::ElementsAre("OK", "BUTTON1"));
}

TEST_F(Copying, WhileAButtonIsDraggedTheStatusLineSaysWhetherItMovesOrIsCopied) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    click("OK");
    const std::pair<Qt::KeyboardModifiers, std::string> cases[] = {{Qt::ControlModifier, "Copying."},
                                                                   {Qt::NoModifier, "Moving."}};
    for (const auto& [modifiers, told] : cases) {
        SCOPED_TRACE(told);
        const QPoint from = at(handle_of("OK"), 10, 10);
        std::string while_dragged;
        // The status has to be read in the middle of the drag, so a step that notes it is put
        // between the last movement and the release. After the release the line would tell
        // something else.
        person.hold(modifiers).press(from).move_to(from + QPoint(20, 30));
        person.then([&] { while_dragged = status(); }).release(from + QPoint(40, 64)).hold({});
        settle();
        EXPECT_THAT(while_dragged, HasSubstr(told));
    }
}

TEST_F(Copying, MovingFromTheMenuWithControlHeldCopies) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    click("OK");
    for (const bool held : {true, false}) {
        std::string while_tracked;
        // Move follows the mouse until it is ended, so the steps are lined up before the command
        // is chosen: the first notes the status while the outline is followed, the second gives up
        // with Escape.
        person.then([&] { while_tracked = status(); }).type(Qt::Key_Escape);
        // The round with Control comes first, so the second one also shows that the key is not
        // remembered.
        held ? choose_holding_control("Edit", "Move") : choose("Edit", "Move");
        EXPECT_THAT(while_tracked, HasSubstr(held ? "Copying." : "Moving.")) << held;
    }
}

TEST_F(Copying, DraggingASelectionWithControlHeldCopiesEachOfItsMembers) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    const QRect ok = bounds_of("OK");
    click("OK");
    choose("Edit", "Select All");
    person.hold(Qt::ControlModifier);
    // The drag starts on one member but takes the whole selection along: two controls and their
    // two copies make the four that are saved.
    drag("OK", {10, 10}, {0, 120});
    person.hold({});
    EXPECT_EQ(bounds_of("OK"), ok);
    save_as("copied");
    EXPECT_EQ(saved("copied.gs").controls_of("ORDERS").size(), 4U);
}

TEST_F(Copying, DraggingAWindowWithControlHeldCopiesItWithItsControls) {
    start();
    draw_window({10, 10, 300, 200});
    draw("Push button", "WINDOW1", {40, 60});
    draw("List box", "WINDOW1", {140, 40}, {100, 80});
    click("WINDOW1", {150, 150});
    const QRect first = bounds_of("WINDOW1");
    person.hold(Qt::ControlModifier);
    // The drag starts on a bare part of the window, at the point that selected it before; starting
    // on the button or the list would copy that control alone.
    drag("WINDOW1", {150, 150}, {80, 120});
    person.hold({});
    EXPECT_EQ(bounds_of("WINDOW1"), first);
    ASSERT_NE(handle_of("WINDOW2"), GuiHandle::none);
    EXPECT_EQ(bounds_of("WINDOW2").topLeft(), first.topLeft() + QPoint(80, 120));
    EXPECT_THAT(status(), HasSubstr("WINDOW2"));

    // A list box is copied with what it holds, beside its source.
    click("LIST1", {10, 10});
    person.hold(Qt::ControlModifier);
    drag("LIST1", {10, 10}, {0, 96});
    person.hold({});
    // LIST2 was used up by the list in the copied window, so the next free name is LIST3, although
    // it is the second list in WINDOW1.
    ASSERT_NE(handle_of("LIST3"), GuiHandle::none);
    EXPECT_EQ(bounds_of("LIST3"), bounds_of("LIST1").translated(0, 96));

    save_as("windows");
    const SavedScreenset file = saved("windows.gs");
    EXPECT_THAT(file.controls_of("WINDOW2"), testing::UnorderedElementsAre("BUTTON2", "LIST2"));
    EXPECT_THAT(file.controls_of("WINDOW1"), testing::UnorderedElementsAre("BUTTON1", "LIST1", "LIST3"));
}

TEST_F(Copying, TheFileNamedOnTheClipboardIsImported) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    choose("File", "Export");
    ASSERT_TRUE(std::filesystem::exists(directory / "a.imp"));
    choose("File", "New");
    // Whether New asks about the open screenset depends on its state, so the dialog is dismissed
    // only if there is one. The check after it makes sure that ORDERS can come from nowhere but
    // the import.
    if (dialog_is_up()) cancel_dialog();
    ASSERT_EQ(handle_of("ORDERS"), GuiHandle::none);

    // The clipboard belongs to the whole application, so a text left by an earlier test could be
    // taken for a file name.
    QApplication::clipboard()->clear();
    choose("File", "Definitions from the Clipboard's File");
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("no file name"));

    // A name copied with its line's end.
    QApplication::clipboard()->setText(QString::fromStdString(directory / "a.imp") + "\n");
    choose("File", "Definitions from the Clipboard's File");
    EXPECT_NE(handle_of("ORDERS"), GuiHandle::none);
    save_as("imported");
    EXPECT_THAT(saved("imported.gs").controls_of("ORDERS"), testing::ElementsAre("OK"));
}

/// The exporter is told the outer size of a window, and of a control on a base line where its top is.
TEST_F(Copying, TheExporterIsToldWhereTheCopiedObjectStands) {
    start();
    draw_window({10, 10, 300, 240});
    draw("Push button", "WINDOW1", {40, 60});
    draw("List box", "WINDOW1", {40, 120}, {120, 60});
    std::vector<std::array<int, 4>> told;
    // The handler takes the place of the exporter and notes the outline only. Its numbers are
    // copied out at once, as the block is lent for the length of the call.
    runtime.programs.add("qvexport", entry([&](PntToolBlock&, ExportBlock& block) {
                             const ExchangeOutline& outline = block.outline;
                             told.push_back({outline.x, outline.y, outline.width, outline.height});
                         }));
    // One object of each sort: a window with a frame, a control placed by its base line and a
    // control placed by its top.
    for (const auto& [name, place] : {std::pair{"WINDOW1", QPoint{250, 200}}, {"BUTTON1", {4, 4}}, {"LIST1", {4, 4}}}) {
        click(name, place);
        choose("Edit", "Copy");
    }
    ASSERT_EQ(told.size(), 3U);

    const FsiObjectBlock window = WindowClient(library.database()).find("WINDOW1")->block;
    const FrameMetrics frame = *gui.windows.frame(handle_of("WINDOW1"));
    // The record holds the inside of the window and the frame is added: the border on both sides,
    // and the border below with the top part above. With a border of 4 and a top of 24, an inside
    // of 300 by 240 is told as 308 by 268.
    EXPECT_EQ(told[0], (std::array<int, 4>{window.x.value(), window.y.value(), window.width + 2 * frame.border,
                                           window.height + frame.border + frame.top}));
    ControlClient controls(library.database());
    const ControlRecord button = *controls.find_anywhere("BUTTON1");
    // The record's y is the base line at the bottom of the button, so the height is taken off: a y
    // of 100 with a height of 20 is told as 80.
    EXPECT_EQ(told[1], (std::array<int, 4>{button.x, button.y - button.height, button.width, button.height}));
    const ControlRecord list = *controls.find_anywhere("LIST1");
    // A list box is stored by its top already, so its numbers go out unchanged.
    EXPECT_EQ(told[2], (std::array<int, 4>{list.x, list.y, list.width, list.height}));
}

/// The outline that the person places is where the pasted control stands, whatever was current when Paste began.
/// The copy is what carries the handles after a paste, and what the next command acts on: a Delete straight after
/// it must not take the original, which cannot be had back.
TEST_F(Copying, WhatIsPastedBecomesCurrentSoThatDeleteTakesTheCopy) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK", "CANCEL"}}});
    start({"a"});
    for (const bool several : {false, true}) {
        SCOPED_TRACE(several ? "several" : "one");
        click("OK");
        if (several) choose("Edit", "Select All");
        choose("Edit", "Copy");
        // The drop point is lower for the pair, which is taller than a single button, and both
        // points lie on the window and not on a control.
        const QPoint drop = at(handle_of("ORDERS"), 20, several ? 200 : 150);
        choose("Edit", "Paste");
        person.move_to(drop);
        person.click(drop);
        settle();
        // Nothing is clicked after the paste, so Delete acts on whatever the paste itself made
        // current.
        choose("Edit", "Delete");
        // One control is named in the question; several are not, and the original pair must outlive the delete.
        const std::string asked = answer(QMessageBox::Ok);
        if (!several) {
            EXPECT_THAT(asked, HasSubstr("Delete OK1?"));
        }
        save_as(several ? "several" : "one");
        // The same two names are expected in both rounds, since each round removes exactly what it
        // pasted and leaves the screenset ready for the next.
        EXPECT_THAT(saved(several ? "several.gs" : "one.gs").controls_of("ORDERS"),
                    testing::ElementsAre("OK", "CANCEL"));
    }
}

TEST_F(Copying, APastedControlLandsWhereItsOutlineWasPlaced) {
    start();
    draw_window({10, 10, 420, 300});
    for (const auto& [item, name] : {std::pair{"Check box", "CHECK"}, {"Entry field", "ENTRY"}}) {
        SCOPED_TRACE(item);
        // A fresh screenset for each kind starts the numbering again, so the source ends in 1 and
        // its copy in 2.
        choose("File", "New");
        if (dialog_is_up()) answer(QMessageBox::No);
        draw_window({10, 10, 420, 300});
        draw(item, "WINDOW1", {20, 20});
        click(std::string(name) + "1", {4, 4});
        choose("Edit", "Copy");
        // With the window current instead of the source, the copy cannot land correctly just by
        // going next to the selected control.
        click("WINDOW1", {300, 260});

        QRect outline;
        std::string told;
        const QPoint drop = at(handle_of("WINDOW1"), 160, 120);
        choose("Edit", "Paste");
        // The outline exists only while the copy waits for its click, so its place is taken down
        // after the movement and before the click. It is a widget of its own, found among all
        // visible widgets, and is kept in screen coordinates.
        person.move_to(drop).then([&] {
            told = status();
            for (QWidget* const widget : QApplication::allWidgets()) {
                if (dynamic_cast<desktop::RubberBand*>(widget) && widget->isVisible()) {
                    outline = QRect(widget->mapToGlobal(QPoint()), widget->size());
                }
            }
        });
        person.click(drop);
        settle();
        EXPECT_THAT(told, HasSubstr("click where the copy is to go"));
        EXPECT_THAT(status(), Not(HasSubstr("click where the copy is to go")));
        QWidget& pasted = widget(handle_of(std::string(name) + "2"));
        // A rectangle that was not filled in is invalid, so a missing outline is reported as such
        // and not as a wrong place.
        ASSERT_TRUE(outline.isValid());
        // Both corners are in screen coordinates, so it does not matter that the outline and the
        // control may have different parents.
        EXPECT_EQ(pasted.mapToGlobal(QPoint()), outline.topLeft());
    }
}

/// Several controls stand on base lines, but their outline is drawn round what can be seen of them: the pasted
/// controls begin where the outline was at the click.
TEST_F(Copying, SeveralPastedControlsBeginWhereTheirOutlineWasPlaced) {
    start();
    draw_window({10, 10, 460, 340});
    draw("Entry field", "WINDOW1", {20, 20});
    draw("Entry field", "WINDOW1", {20, 60});
    draw("Check box", "WINDOW1", {20, 100});
    // The mixture matters: two entry fields and a check box differ in height, so an outline worked
    // out from base lines instead of visible tops would begin elsewhere.
    choose("Edit", "Select All");
    choose("Edit", "Copy");

    QRect outline;
    const QPoint drop = at(handle_of("WINDOW1"), 200, 180);
    choose("Edit", "Paste");
    person.move_to(drop).then([&] {
        for (QWidget* const widget : QApplication::allWidgets()) {
            if (dynamic_cast<desktop::RubberBand*>(widget) && widget->isVisible()) {
                outline = QRect(widget->mapToGlobal(QPoint()), widget->size());
            }
        }
    });
    person.click(drop);
    settle();
    ASSERT_TRUE(outline.isValid());
    // Gives the smallest rectangle that holds the named controls on screen. Uniting with the empty
    // rectangle at the start gives the other one unchanged, so the first control needs no special
    // case.
    const auto around = [&](const std::vector<std::string>& names) {
        QRect united;
        for (const std::string& name : names) {
            const QWidget& control = widget(handle_of(name));
            united |= QRect(control.mapToGlobal(QPoint()), control.size());
        }
        return united;
    };
    // Two entry fields were copied, so their copies are numbered 3 and 4, while the single check
    // box gives CHECK2. The size is compared too, which would show a change in their layout.
    const QRect pasted = around({"ENTRY3", "ENTRY4", "CHECK2"});
    EXPECT_EQ(pasted.topLeft(), outline.topLeft());
    EXPECT_EQ(pasted.size(), around({"ENTRY1", "ENTRY2", "CHECK1"}).size());
}

/// A copy carries the colours that it uses, also into a screenset that has none of them.
TEST_F(Copying, APastedButtonAndWindowKeepTheirColours) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    // The store takes back a colour that nothing uses when the next is added, so each is used at once.
    Loadable<Database>& database = library.database();
    const auto orders = WindowClient(database).find("ORDERS");
    ASSERT_TRUE(orders);
    const auto red = ColorClient(database).add({.value = 0xFF0000}, "RED");
    ASSERT_TRUE(red);
    // The client works on the controls of the selected window, so the window is selected before OK
    // is looked up, and store_controls() puts the changed controls back into it.
    ASSERT_TRUE(WindowClient(database).select(orders->handle));
    ControlClient controls(database);
    ASSERT_TRUE(controls.set_color(controls.find("OK")->slot, ColorRole::foreground, red->record.index));
    ASSERT_TRUE(WindowClient(database).store_controls());
    const auto cream = ColorClient(database).add({.value = 0xFFFDD0}, "CREAM");
    ASSERT_TRUE(cream);
    ASSERT_TRUE(WindowClient(database).set_color(orders->handle, ColorRole::background, cream->record.index));

    // The colour's index is the low byte of the reference, so the rest is masked off before it is
    // read. An unknown index gives 0, which is neither of the two colours expected.
    const auto value_of = [&](std::uint32_t reference) {
        const auto color = ColorClient(library.database()).read(reference & 0xFF);
        return color ? color->record.value.value() : 0;
    };
    click("OK");
    choose("Edit", "Copy");
    choose("Edit", "Paste");
    click("ORDERS", {200, 150});
    ASSERT_NE(handle_of("OK1"), GuiHandle::none);
    // In the same screenset the copy finds RED as it left it and needs no new colour.
    EXPECT_EQ(value_of(ControlClient(library.database()).find_anywhere("OK1")->foreground), 0xFF0000U);

    click("ORDERS", {300, 200});
    choose("Edit", "Copy");
    // The copy is taken before the screenset is emptied, so the colours can reach the new one
    // through the copy alone.
    choose("File", "New");
    if (dialog_is_up()) answer(QMessageBox::No);
    draw_window({10, 10, 600, 420});
    choose("Edit", "Paste");
    click("WINDOW1", {300, 200});
    // The new screenset has neither an ORDERS nor an OK, so window and button keep the names of
    // their sources.
    const auto pasted = WindowClient(library.database()).find("ORDERS");
    ASSERT_TRUE(pasted);
    EXPECT_EQ(value_of(pasted->block.background), 0xFFFDD0U);
    EXPECT_EQ(value_of(ControlClient(library.database()).find_anywhere("OK")->foreground), 0xFF0000U);
}

/// The target knows the copy's colour by its name but with another value: each object keeps the colour it had.
TEST_F(Copying, APastedColourLeavesTheTargetsColourOfTheSameNameAsItWas) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    Loadable<Database>& database = library.database();
    ASSERT_TRUE(WindowClient(database).select(WindowClient(database).find("ORDERS")->handle));
    const auto red = ColorClient(database).add({.value = 0xFF0000}, "RED");
    ASSERT_TRUE(red);
    ControlClient controls(database);
    ASSERT_TRUE(controls.set_color(controls.find("OK")->slot, ColorRole::foreground, red->record.index));
    ASSERT_TRUE(WindowClient(database).store_controls());

    click("OK");
    choose("Edit", "Copy");
    // Adding RED again gives the existing colour a new value instead of making a second one. It
    // happens after Copy, so the copy still carries 0xFF0000 while the screenset now has 0x00FF00
    // under the same name.
    ASSERT_TRUE(ColorClient(database).add({.value = 0x00FF00}, "RED"));
    choose("Edit", "Paste");
    click("ORDERS", {200, 150});
    ASSERT_NE(handle_of("OK1"), GuiHandle::none);

    const auto value_of = [&](const char* control) {
        const auto found = ControlClient(library.database()).find_anywhere(control);
        const auto color = ColorClient(library.database()).read(found->foreground & 0xFF);
        return color ? color->record.value.value() : 0;
    };
    // OK follows the changed RED, and the pasted button keeps the value it was copied with. A
    // lookup by name alone would have turned the copy green.
    EXPECT_EQ(value_of("OK"), 0x00FF00U);
    EXPECT_EQ(value_of("OK1"), 0xFF0000U);
}

/// The target knows the copy's font style by its name but with another size: each object keeps the font it had, and
/// a style of the same name and font is shared.
class CopyingFonts : public Copying {
public:
    /// Gives the control of `window` a style named HEAD of `points`, which it now uses.
    void use_heading(const char* window, const char* control, std::uint16_t points) {
        // The assertions here leave the helper only, so a test goes on after a failed step and
        // shows it again in its own checks.
        Loadable<Database>& database = library.database();
        WindowClient windows(database);
        ASSERT_TRUE(windows.select(windows.find(window)->handle));
        FontClient fonts(database);
        const auto heading = fonts.add({.point_size = points, .attributes = 2, .style_name = "HEAD"}, "Sans");
        ASSERT_TRUE(heading);
        // The use is counted in a step of its own, apart from writing the index into the control's
        // record further down. The use counts checked later rest on both being done.
        ASSERT_TRUE(fonts.add_use(heading->record.index));
        ControlClient controls(database);
        auto found = controls.find(control);
        ASSERT_TRUE(found);
        found->record.font = heading->record.index;
        ASSERT_TRUE(controls.update(found->slot, found->record, DbName(control)));
        ASSERT_TRUE(windows.store_controls());
    }
    /// The name and size of the style that the control uses.
    std::pair<std::string, std::uint16_t> style_of(const std::string& control) {
        // A missing control or style gives a pair that says so, which makes a failed comparison
        // readable and avoids reading an empty result.
        const auto found = ControlClient(library.database()).find_anywhere(control);
        if (!found) return {"no control", 0};
        const auto style = FontClient(library.database()).read(found->font);
        if (!style) return {"no style", 0};
        return {style->record.style_name.str(), style->record.point_size.value()};
    }
};

TEST_F(CopyingFonts, APastedStyleLeavesTheTargetsStyleOfTheSameNameAsItWas) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    use_heading("ORDERS", "OK", 14);
    FontClient fonts(library.database());

    click("OK");
    choose("Edit", "Copy");
    // HEAD goes from 14 to 11 points after the copy was taken, which changes OK at once because it
    // refers to this style.
    ASSERT_TRUE(fonts.add({.point_size = 11, .attributes = 2, .style_name = "HEAD"}, "Sans"));
    choose("Edit", "Paste");
    click("ORDERS", {200, 150});
    ASSERT_NE(handle_of("OK1"), GuiHandle::none);
    // The same copy is pasted a second time, now into a screenset that already has the style made
    // for the first one.
    choose("Edit", "Paste");
    click("ORDERS", {300, 250});
    ASSERT_NE(handle_of("OK2"), GuiHandle::none);

    EXPECT_EQ(style_of("OK"), std::pair(std::string("HEAD"), std::uint16_t{11}));
    // HEAD is taken with 11 points, so the first paste adds HEAD1 with 14. The second finds HEAD1
    // with the same font and shares it, which leaves one style with two uses and no HEAD2.
    EXPECT_EQ(style_of("OK1"), std::pair(std::string("HEAD1"), std::uint16_t{14}));
    EXPECT_EQ(style_of("OK2"), std::pair(std::string("HEAD1"), std::uint16_t{14}));
    EXPECT_EQ(FontClient(library.database()).find("HEAD1")->record.use_count.value(), 2U);
}

TEST_F(CopyingFonts, AnImportLeavesTheOpenScreensetsStyleOfTheSameNameAsItWas) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    use_heading("ORDERS", "OK", 14);
    choose("File", "Export");
    choose("File", "New");
    // The message about the open screenset is dismissed if it comes; the export has been written
    // by then and does not depend on it.
    if (dialog_is_up()) cancel_dialog();
    draw_window({10, 10, 420, 300});
    draw("Push button", "WINDOW1", {20, 20});
    WindowClient windows(library.database());
    ASSERT_TRUE(windows.select(windows.find("WINDOW1")->handle));
    // The window was selected just before and holds a single control, so next() gives the drawn
    // button. Its name is read and not assumed.
    const auto drawn = ControlClient(library.database()).next();
    ASSERT_TRUE(drawn);
    const std::string button = drawn->name.str();
    use_heading("WINDOW1", button.c_str(), 11);

    QApplication::clipboard()->setText(QString::fromStdString(directory / "a.imp"));
    choose("File", "Definitions from the Clipboard's File");
    ASSERT_NE(handle_of("ORDERS"), GuiHandle::none);
    // The open screenset's button keeps its 11 points under HEAD, and the imported one gets its 14
    // points under a name made for it.
    EXPECT_EQ(style_of(button), std::pair(std::string("HEAD"), std::uint16_t{11}));
    EXPECT_EQ(style_of("OK"), std::pair(std::string("HEAD1"), std::uint16_t{14}));
}

TEST_F(CopyingFonts, AnImportThatFailsLeavesTheOpenScreensetsUnusedStyleThatItShared) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    use_heading("ORDERS", "OK", 14);
    choose("File", "Export");
    std::string text = directory.read("a.imp");
    // A control bound to a field that the definitions do not have stops the import once its styles are in.
    const std::size_t button = text.find("control kind=push-button");
    // Without this stop, inserting at npos would throw and hide the reason.
    ASSERT_NE(button, std::string::npos);
    // The line goes in front of the first push button, so the import meets the unknown field at
    // its first control.
    text.insert(button, "control kind=entry-field name=AMOUNT field=NO-SUCH-FIELD x=40 y=40 width=400 height=96\n");
    directory.write("a.imp", text);

    choose("File", "New");
    if (dialog_is_up()) cancel_dialog();
    draw_window({10, 10, 420, 300});
    // Defined, as a tag of the font dialog is, and not yet given to anything.
    FontClient fonts(library.database());
    // Size, attributes and font equal those in the file, so the import shares this style instead
    // of adding HEAD1. Nothing uses it yet, so taking back the import's own use brings it to none
    // again, and it must not be removed for that.
    ASSERT_TRUE(fonts.add({.point_size = 14, .attributes = 2, .style_name = "HEAD"}, "Sans"));

    QApplication::clipboard()->setText(QString::fromStdString(directory / "a.imp"));
    choose("File", "Definitions from the Clipboard's File");
    EXPECT_THAT(answer(QMessageBox::Ok), HasSubstr("NO-SUCH-FIELD"));
    // No part of the failed import may stay behind, not even the window that comes before the
    // faulty control.
    EXPECT_EQ(handle_of("ORDERS"), GuiHandle::none);
    const auto kept = fonts.find("HEAD");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->record.point_size.value(), 14U);
    EXPECT_EQ(kept->face, "Sans");
}

TEST_F(Copying, ACopyThatLeavesTextsBehindSaysSoAndTextsAloneAreNotCopied) {
    start();
    draw_window({10, 10, 420, 300});
    draw("Push button", "WINDOW1", {20, 20});
    draw("Text", "WINDOW1", {200, 120});
    click("WINDOW1", {204, 124});
    // The single text is selected here, and a text alone does not make Copy available.
    EXPECT_THROW(choose("Edit", "Copy"), std::logic_error);

    choose("Edit", "Select All");
    choose("Edit", "Copy");
    // The selection holds one button and one text, so the copy succeeds with the button and the
    // status line counts the text left out.
    EXPECT_THAT(status(), HasSubstr("texts stay behind: 1"));
    choose("Edit", "Paste");
    click("WINDOW1", {200, 200});
    save_as("copied");
    EXPECT_THAT(saved("copied.gs").controls_of("WINDOW1"), testing::ElementsAre("BUTTON1", "BUTTON2"));
}

TEST_F(Copying, ASelectionOfTextsAloneIsNotCopiedAndWhatWasCopiedBeforeStays) {
    start();
    draw_window({10, 10, 300, 200});
    draw("Push button", "WINDOW1", {20, 20});
    click("BUTTON1", {4, 4});
    // This copy is the one that must survive the refused attempt further down.
    choose("Edit", "Copy");
    draw_window({330, 10, 300, 200});
    draw("Text", "WINDOW2", {20, 20});
    draw("Text", "WINDOW2", {20, 100});
    // Select All works in the current window, here the second one, which holds nothing but texts.
    choose("Edit", "Select All");
    EXPECT_THROW(choose("Edit", "Copy"), std::logic_error);

    click("WINDOW1", {200, 150});
    choose("Edit", "Paste");
    click("WINDOW1", {120, 120});
    save_as("copied");
    // The second button can come only from the copy made at the start, so the refused command
    // neither emptied nor replaced it.
    EXPECT_THAT(saved("copied.gs").controls_of("WINDOW1"), testing::ElementsAre("BUTTON1", "BUTTON2"));
}

/// A drag with Control held over drawn texts alone copies nothing, and the status line says so when it ends instead
/// of still telling the person to release the button to place a copy.
TEST_F(Copying, DraggingTextsAloneWithControlHeldSaysTheyAreNotCopied) {
    start();
    draw_window({10, 10, 420, 300});
    draw("Text", "WINDOW1", {40, 40});
    draw("Text", "WINDOW1", {40, 120});
    for (const bool several : {false, true}) {
        SCOPED_TRACE(several ? "several" : "one");
        click("WINDOW1", {44, 44});
        if (several) choose("Edit", "Select All");
        person.hold(Qt::ControlModifier);
        // Release ends a drag that looked like a copy to the person. The line must then give the
        // refusal, and "Copying." must be gone from it.
        drag("WINDOW1", {44, 44}, {200, 0});
        person.hold({});
        EXPECT_THAT(status(), HasSubstr("Texts alone are not copied"));
        EXPECT_THAT(status(), Not(HasSubstr("Copying.")));
    }
}

/// A text on its own is no more copied than several are, and Copy says so.
TEST_F(Copying, ASingleTextIsNotCopiedAndCopySaysSo) {
    start();
    draw_window({10, 10, 420, 300});
    draw("Text", "WINDOW1", {20, 20});
    click("WINDOW1", {24, 24});
    main_window().activateWindow();
    // The menu item is disabled, so choose() would throw. The key combination still reaches the
    // painter, which answers in the status line.
    person.hold(Qt::ControlModifier).type(Qt::Key_C).hold({});
    settle();
    EXPECT_THAT(status(), HasSubstr("Texts alone are not copied"));
    // Nothing was copied before, so Paste would be offered now if the text had been taken after
    // all.
    EXPECT_THROW(choose("Edit", "Paste"), std::logic_error);
}

TEST_F(Copying, CopyIsOfferedForASelectionOnlyWhileItHoldsAControl) {
    start();
    draw_window({10, 10, 420, 300});
    draw("Text", "WINDOW1", {20, 20});
    draw("Text", "WINDOW1", {20, 100});
    draw("Push button", "WINDOW1", {200, 150});
    // The tool is looked up by the start of its tip each time it is needed. A missing one throws,
    // so it cannot pass for a disabled one.
    const auto copy_tool = [&] {
        for (QToolButton* const tool : main_window().findChildren<QToolButton*>()) {
            if (tool->toolTip().startsWith("Copy")) return tool;
        }
        throw std::logic_error("The tool bar has no Copy");
    };

    click("WINDOW1", {24, 24});
    // Shift joins the second text to the first. Two selected texts still leave the menu item and
    // the tool disabled.
    person.hold(Qt::ShiftModifier);
    click("WINDOW1", {24, 104});
    person.hold({});
    EXPECT_THROW(choose("Edit", "Copy"), std::logic_error);
    EXPECT_FALSE(copy_tool()->isEnabled());
    main_window().activateWindow();
    person.hold(Qt::ControlModifier).type(Qt::Key_C).hold({});
    settle();
    EXPECT_THAT(status(), HasSubstr("Texts alone are not copied"));
    EXPECT_THROW(choose("Edit", "Paste"), std::logic_error);

    // Adding one control to the same two texts is enough to make both the tool and the menu item
    // available.
    person.hold(Qt::ShiftModifier);
    click("BUTTON1");
    person.hold({});
    EXPECT_TRUE(copy_tool()->isEnabled());
    choose("Edit", "Copy");
    // Both texts are counted as left out, and the button is the only thing that the paste brings
    // in.
    EXPECT_THAT(status(), HasSubstr("texts stay behind: 2"));
    choose("Edit", "Paste");
    click("WINDOW1", {200, 240});
    save_as("copied");
    EXPECT_THAT(saved("copied.gs").controls_of("WINDOW1"), testing::ElementsAre("BUTTON1", "BUTTON2"));
}

}  // namespace
}  // namespace qv::test
