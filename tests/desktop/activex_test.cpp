// Embedded controls on the design surface, through the entry that the painter and the form editor call.
#include <QCalendarWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTableWidget>
#include <QToolBar>

#include "controls/activex/activex_support.h"
#include "desktop/classes/qt_property_viewer.h"
#include "desktop/gui/adoption.h"
#include "interfaces/embedded_controls.h"
#include "platform/embedded/control_state.h"
#include "surface.h"

namespace qv::test {
namespace {

constexpr std::string_view calendar_class = "Quovant.Calendar.1";

// Drives the embedded controls by filling a ProgocxParmBlock and calling PROGOCX with its bytes.
// The answers come back in the same block: status, data_size and, for a load, the moved data
// address.
struct Activex : Surface {
    ProgocxParmBlock call(OcxFunction function, GuiHandle handle, std::string_view text = {}) {
        // The status starts as 77, so a test that still finds 77 afterwards knows that the
        // function left the field alone.
        ProgocxParmBlock block{.function = function, .status = 77, .control = handle, .text = text};
        return call(block);
    }
    // The block is taken by value, so the answers are in the returned copy and the caller can send
    // its own block again unchanged.
    ProgocxParmBlock call(ProgocxParmBlock block) {
        EXPECT_EQ(runtime.programs.call("PROGOCX", {bytes_of(block)}), CallOutcome::called);
        return block;
    }

    // A bare window of 220 by 180 units without any control; tests also use it as the case where
    // no control exists.
    GuiHandle control_window(int x = 20, int y = 20) {
        return show_window(window, {Lat2Bounds::of(in_units(x, y, 220, 180)), WindowStyle::clipped});
    }

    /// A new control of the class, in a window of its own.
    GuiHandle add_control(std::string_view control_class = calendar_class) {
        // The container has to be open before the control is created. Without it the creation
        // registers nothing and answers 16, the size of the header alone, which is why more than
        // 16 is expected here.
        call(OcxFunction::open_container, window);
        const GuiHandle handle = control_window();
        EXPECT_GT(call(OcxFunction::create_from_buffer, handle, std::string(control_class) + '\0').data_size, 16U);
        return handle;
    }

    /// What 102 answers, and the bytes that it wrote into a buffer of `room` bytes.
    std::pair<ProgocxParmBlock, ByteBuffer> saved(GuiHandle handle, std::size_t room) {
        // The filler shows afterwards which bytes were written, and that a refused save wrote
        // none.
        ByteBuffer buffer(room, 0xEE);
        const ScopedAddress address(runtime.addresses, buffer);
        ProgocxParmBlock block{.function = OcxFunction::save_data,
                               .data_size = static_cast<std::uint32_t>(room),
                               .control = handle,
                               .data = address.get()};
        // Braces evaluate their items from left to right, and the buffer is copied after the call
        // has filled it.
        return {call(block), buffer};
    }
    // Asks for the size first and then saves into a buffer of just that size. Asking has a side
    // effect: it makes this the current control.
    ByteBuffer saved_data(GuiHandle handle) {
        const std::uint32_t size = call(OcxFunction::place_control, handle).data_size;
        auto [block, bytes] = saved(handle, size);
        EXPECT_EQ(block.status, ocx_status::done);
        EXPECT_EQ(block.data_size, size);
        return bytes;
    }

    // The bytes are taken by value, so the load works on memory of its own and the caller's buffer
    // can be compared later.
    ProgocxParmBlock load(GuiHandle handle, ByteBuffer bytes, Bytes* advanced = nullptr) {
        const ScopedAddress address(runtime.addresses, bytes);
        ProgocxParmBlock block = call({.function = OcxFunction::load_saved,
                                       .status = 77,
                                       .data_size = static_cast<std::uint32_t>(bytes.size()),
                                       .control = handle,
                                       .data = address.get()});
        // Resolved here while the address is still registered. The view points into this
        // function's copy of the bytes, so after the return its size is all that may be used.
        if (advanced) *advanced = runtime.addresses.resolve(block.data);
        return block;
    }

    EmbeddedControls& host() { return desktop.classes().embedded_controls(); }
    /// The control that the host keeps beside its widget.
    ObjectRef host_reference(GuiHandle handle) {
        auto& classes = static_cast<desktop::QtClassLibrary&>(desktop.classes());
        // Searching the direct children alone keeps out objects of the same name deeper inside the
        // control. A window without a control gives ObjectRef::none.
        QObject* const control = widget(handle).findChild<QObject*>("embedded control", Qt::FindDirectChildrenOnly);
        return control ? classes.objects().reference_to(control) : ObjectRef::none;
    }

    // Builds saved data as a header, the bytes to be skipped and the contents.
    static ByteBuffer tagged(std::uint32_t skip, const ByteBuffer& contents) {
        ByteBuffer bytes;
        append_record(bytes, ActivexDataHeader{.tag = activex_data_tag, .skip_length = skip});
        // A skip of 1000 or more gets no filler, so a header can claim far more than follows it
        // without the test having to allocate that much.
        bytes.resize(bytes.size() + (skip < 1000 ? skip : 0), 0x55);
        append(bytes, contents);
        return bytes;
    }
};

TEST_F(Activex, AControlIsSavedWithTheTagAndComesBackWithItsProperties) {
    const GuiHandle first = add_control();
    ASSERT_TRUE(host().set_property(host_reference(first), "Year", 1999));
    const ByteBuffer bytes = saved_data(first);
    // Guards the iterator arithmetic below, which would run past the end of shorter data.
    ASSERT_GE(bytes.size(), 16U);
    // The 16 header bytes are the tag of 12 characters and a skip length of 4 bytes, here zero.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 12), "VXQV30AXDATA");
    EXPECT_EQ(ByteBuffer(bytes.begin() + 12, bytes.begin() + 16), ByteBuffer(4, 0));

    const GuiHandle second = control_window(300, 20);
    Bytes advanced;
    const ProgocxParmBlock loaded = load(second, bytes, &advanced);
    // A successful load does not set the status, so the 77 is still there; a refused one sets
    // no_data.
    EXPECT_EQ(loaded.status, 77);
    EXPECT_EQ(loaded.data_size, bytes.size());
    // The data address is moved past the 16 header bytes to the contents, while data_size still
    // counts the header.
    EXPECT_EQ(advanced.size(), bytes.size() - 16);
    const auto* const calendar = widget(second).findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate().year(), 1999);
    // On the design surface the mouse has to reach the window beneath, so that the control can be
    // selected and moved instead of reacting itself.
    EXPECT_TRUE(calendar->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(saved_data(second), bytes);
}

TEST_F(Activex, SavedDataIsReadPastItsHeaderOrWholeOrRefused) {
    call(OcxFunction::open_container, window);
    const ByteBuffer contents = platform::encode({std::string(calendar_class), {{"Year", 2001}}});
    struct Case {
        const char* name;
        ByteBuffer bytes;
        bool created;
    };
    // With a skip of 8 the contents start at byte 16 + 8 = 24. Data without the tag, even two
    // bytes, is taken whole as contents. The skip 0xFFFFFFF0 plus the 16 header bytes is exactly 2
    // to the 32nd, which 32 bits would wrap to 0, so the check must not be fooled by that sum. The
    // last case has the tag but one of its four skip bytes.
    const Case cases[] = {
        {"no skip", tagged(0, contents), true},
        {"skips eight more", tagged(8, contents), true},
        {"untagged", contents, true},
        {"shorter than a tag", ByteBuffer{'V', 'X'}, true},
        {"skip beyond the data", tagged(0xFFFFFFF0U, contents), false},
        {"header cut short", ByteBuffer{'V', 'X', 'Q', 'V', '3', '0', 'A', 'X', 'D', 'A', 'T', 'A', 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GuiHandle handle = control_window();
        const ProgocxParmBlock loaded = load(handle, c.bytes);
        EXPECT_EQ(loaded.status, c.created ? 77 : ocx_status::no_data);
        EXPECT_EQ(host_reference(handle) != ObjectRef::none, c.created);
        // The size reported for the control agrees with the one that the load answered, and is 0
        // where no control was made.
        EXPECT_EQ(call(OcxFunction::place_control, handle).data_size.value(),
                  c.created ? loaded.data_size.value() : 0U);
        gui.windows.destroy(handle);
    }
}

TEST_F(Activex, DataOfAnUnknownClassShowsAPlaceholderAndIsSavedBackUnchanged) {
    call(OcxFunction::open_container, window);
    // Bytes that name no known class, with zeros among them, so that treating them as text would
    // cut them short.
    const ByteBuffer foreign{0x01, 0x00, 0xFF, 'x', 'y', 0x00, 0x10};
    const GuiHandle handle = control_window();
    load(handle, tagged(0, foreign));
    EXPECT_NE(widget(handle).findChild<QLabel*>(), nullptr);
    const ByteBuffer bytes = saved_data(handle);
    EXPECT_EQ(ByteBuffer(bytes.begin() + 16, bytes.end()), foreign);

    const GuiHandle unknown = control_window();
    // This name is padded with blanks and has no NUL, unlike the one that add_control passes, and
    // must still be found in the placeholder's text.
    call(OcxFunction::create_from_buffer, unknown, "Other.Maker.Dial                 ");
    EXPECT_THAT(widget(unknown).findChild<QLabel*>()->text().toStdString(), testing::HasSubstr("Other.Maker.Dial"));
}

TEST_F(Activex, SavingWritesNothingThatDoesNotFitOrHasNoControl) {
    const GuiHandle handle = add_control();
    const std::uint32_t size = call(OcxFunction::place_control, handle).data_size;
    struct Case {
        const char* name;
        GuiHandle control;
        std::size_t room;
    };
    // A buffer one byte too small is the boundary: the save must refuse it as a whole and not fill
    // what there is. The last case has room enough but a window without a control.
    const Case cases[] = {
        {"no room given", handle, 0}, {"room for less", handle, size - 1}, {"no such control", control_window(), size}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [block, bytes] = saved(c.control, c.room);
        EXPECT_EQ(block.status, ocx_status::no_data);
        EXPECT_EQ(bytes, ByteBuffer(c.room, 0xEE));
    }
    // The size is sufficient, but no data address is given, so there is nowhere to write.
    ProgocxParmBlock unresolved{.function = OcxFunction::save_data, .data_size = size, .control = handle};
    EXPECT_EQ(call(unresolved).status, ocx_status::no_data);
}

TEST_F(Activex, WithoutAContainerNothingIsRegisteredAndTheSizeIsTheHeaders) {
    const GuiHandle handle = control_window();
    const ProgocxParmBlock created = call(OcxFunction::create_from_buffer, handle, calendar_class);
    // The status stays untouched here too, so the bare header size is the sign that no control was
    // registered. Asking for the size later gives 0 instead.
    EXPECT_EQ(created.data_size, 16U);
    EXPECT_EQ(created.status, 77);
    EXPECT_EQ(saved(handle, 100).first.status, ocx_status::no_data);
    EXPECT_EQ(call(OcxFunction::place_control, handle).data_size, 0U);
}

TEST_F(Activex, DeletingOneOfTwoControlsLeavesTheOtherWorking) {
    const GuiHandle first = add_control();
    const GuiHandle second = add_control("GridControl.DataGrid.5");
    call(OcxFunction::place_control, second);  // the second is the current control now
    // Besides hiding the viewer, this function removes the control from its window, as the next
    // check shows.
    call(OcxFunction::hide_properties, first);
    EXPECT_EQ(widget(first).findChild<QCalendarWidget*>(), nullptr);
    gui.windows.destroy(first);

    EXPECT_NE(widget(second).findChild<QTableWidget*>(), nullptr);
    // Opening the container again on the same window must not lose the control that is still in
    // it.
    call(OcxFunction::open_container, window);
    EXPECT_EQ(saved(second, saved_data(second).size()).first.status, ocx_status::done);
}

TEST_F(Activex, AClosedWindowsControlIsForgotten) {
    const GuiHandle handle = add_control();
    gui.windows.destroy(handle);
    // Lets pending events run, so that clean-up waiting in the queue is finished before the
    // control is looked for.
    desktop.gui().events.pump();
    EXPECT_EQ(call(OcxFunction::place_control, handle).data_size, 0U);
    EXPECT_EQ(saved(handle, 200).first.status, ocx_status::no_data);
}

TEST_F(Activex, RecreatingFromBareContentsReportsWhetherAControlWasMade) {
    const ByteBuffer contents = platform::encode({std::string(calendar_class), {}});
    // No container is opened in this test; recreate makes the control without one.
    const GuiHandle handle = control_window();
    const ScopedAddress address(runtime.addresses, const_cast<ByteBuffer&>(contents));
    // The address is valid but the size is left out, so there are no contents to read and no
    // control may appear.
    EXPECT_EQ(call({.function = OcxFunction::recreate, .control = handle, .data = address.get()}).status,
              ocx_status::no_data);
    EXPECT_EQ(host_reference(handle), ObjectRef::none);
    // Unlike load_saved, recreate sets the status on success as well, so the caller can tell both
    // outcomes from it.
    EXPECT_EQ(call({.function = OcxFunction::recreate,
                    .data_size = static_cast<std::uint32_t>(contents.size()),
                    .control = handle,
                    .data = address.get()})
                  .status,
              ocx_status::done);
    EXPECT_NE(widget(handle).findChild<QCalendarWidget*>(), nullptr);
}

TEST_F(Activex, AControlMadeInAWindowThatHasOneTakesItsPlace) {
    const GuiHandle handle = add_control();
    const ByteBuffer calendar = saved_data(handle);
    // Counts the controls that sit directly in the window. Two would mean that the former one was
    // left behind under its successor.
    const auto embedded = [&] {
        return widget(handle).findChildren<QObject*>("embedded control", Qt::FindDirectChildrenOnly).size();
    };

    ByteBuffer grid = platform::encode({"GridControl.DataGrid.5", {}});
    const ScopedAddress address(runtime.addresses, grid);
    EXPECT_EQ(call({.function = OcxFunction::recreate,
                    .data_size = static_cast<std::uint32_t>(grid.size()),
                    .control = handle,
                    .data = address.get()})
                  .status,
              ocx_status::done);
    EXPECT_EQ(embedded(), 1);
    EXPECT_EQ(widget(handle).findChild<QCalendarWidget*>(), nullptr);

    // The replacement has to work through load_saved as well as through recreate, here turning the
    // grid back into the calendar.
    load(handle, calendar);
    EXPECT_EQ(embedded(), 1);
    EXPECT_EQ(widget(handle).findChild<QTableWidget*>(), nullptr);
    EXPECT_NE(widget(handle).findChild<QCalendarWidget*>(), nullptr);
}

// Gives the property viewer the main window as its owner before the control is made, so that each
// test starts with one calendar and a viewer ready to be shown.
struct ActivexViewer : Activex {
    ActivexViewer() {
        PrpvwParmBlock owner{.function = ViewerFunction::set_owner, .window = main_window};
        runtime.programs.call("QVPRPVW", {bytes_of(owner)});
        control = add_control();
    }

    QDialog& dialog() {
        auto& viewer = static_cast<desktop::QtPropertyViewer&>(host().viewer());
        return *viewer.dialog();
    }
    QTableWidget& table() { return *dialog().findChild<QTableWidget*>(); }
    // Matches the text in any column and takes the first hit; -1 means that no cell has it.
    int row_of(const char* name) {
        const auto found = table().findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found.front()->row();
    }
    void show_properties(GuiHandle handle) {
        ProgocxParmBlock block{.function = OcxFunction::show_properties, .control = handle};
        // The viewer function travels as a single character at position 118 of the block's text.
        block.text[118] = static_cast<char>(ViewerFunction::show);
        call(block);
    }
    /// Lower is further down.
    qsizetype stacking_of(GuiHandle handle) {
        // A control's widget may lie inside others, so the search climbs to the one directly in
        // the window. Positions can be compared only among children of the same parent.
        QWidget* outer = &widget(handle);
        while (outer->parentWidget() && outer->parentWidget() != &widget(window)) outer = outer->parentWidget();
        // Qt keeps this list in stacking order: raising a widget moves it to the end and lowering
        // it moves it to the front.
        return widget(window).children().indexOf(outer);
    }
    int year() { return widget(control).findChild<QCalendarWidget*>()->selectedDate().year(); }

    GuiHandle control;
};

TEST_F(ActivexViewer, AChangedValueReachesTheControlAndARefusedOneShowsTheOldValue) {
    show_properties(control);
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().windowTitle().toStdString(), "Properties of Calendar");
    const int row = row_of("Year");
    ASSERT_GE(row, 0);

    // Setting the text of a cell emits the table's change signal, just as typing would, and that
    // carries the value to the control.
    table().item(row, 1)->setText("1990");
    EXPECT_EQ(year(), 1990);
    // The text is no number, so the calendar keeps 1990 and the cell must return to it. The row is
    // looked up again in case the table was filled anew after the first change.
    table().item(row_of("Year"), 1)->setText("nineteen");
    EXPECT_EQ(year(), 1990);
    EXPECT_EQ(table().item(row_of("Year"), 1)->text().toStdString(), "1990");
    table().item(row_of("ToolTipText"), 1)->setText("Delivery date");
    EXPECT_EQ(widget(control).findChild<QCalendarWidget*>()->toolTip().toStdString(), "Delivery date");

    call(OcxFunction::hide_properties, control);
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(ActivexViewer, AVerbRunsWithTheViewerOffAndEndsWithItShowingTheControl) {
    const GuiHandle grid = add_control("GridControl.DataGrid.5");
    const int rows = widget(grid).findChild<QTableWidget*>()->rowCount();
    ProgocxParmBlock verb{.function = OcxFunction::do_verb, .control = grid, .command = first_verb_command};
    EXPECT_EQ(call(verb).command, 0U);
    // The grid's first verb adds a row, so the count shows that the verb ran and ran once.
    EXPECT_EQ(widget(grid).findChild<QTableWidget*>()->rowCount(), rows + 1);
    // Nothing in this test asked for the viewer before, so the verb itself has to leave it
    // visible, enabled and filled with the grid's properties.
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_TRUE(dialog().isEnabled());
    EXPECT_GE(row_of("Rows"), 0);
    // The grid was created after the calendar and so began above it; the verb has moved it below.
    EXPECT_LT(stacking_of(grid), stacking_of(control));
}

TEST_F(ActivexViewer, ASetterWithoutAControlOrWithAValueOfAnotherKindChangesNothing) {
    // No control is set in the change yet, so the setter reports on the console and returns.
    PropertyChange change{.name = "Year", .kind = PropertyChange::Kind::number, .number = 5};
    runtime.programs.call(PropertyViewerWindow::change_entry, {bytes_of(change)});
    EXPECT_THAT(console.lines, testing::Contains("SetProperty: No Dispatch!"));

    const int before = year();
    change.control = host_reference(control);
    // The number is still 5 in both rounds, so a setter that ignored the kind would change the
    // year. The 7 is a value without a name in the enumeration.
    for (const auto kind : {PropertyChange::Kind::none, PropertyChange::Kind{7}}) {
        change.kind = kind;
        runtime.programs.call(PropertyViewerWindow::change_entry, {bytes_of(change)});
        EXPECT_EQ(year(), before);
    }
    // The same block works once the kind fits, so the kind was what stopped the changes before.
    change.kind = PropertyChange::Kind::number;
    change.number = 2004;
    runtime.programs.call(PropertyViewerWindow::change_entry, {bytes_of(change)});
    EXPECT_EQ(year(), 2004);
}

TEST_F(Activex, AGridTakesItsDefaultsAndColumnsWithHeadingsPastTheText) {
    const GuiHandle grid = add_control("GridControl.DataGrid.5");
    call(OcxFunction::grid_defaults, grid, "GridControl.DataGrid.5");
    ProgocxParmBlock first{.function = OcxFunction::grid_columns, .control = grid};
    // Lays the column out in the text field as raw bytes: the head first and the heading directly
    // behind it. The length is a single byte, so a heading may have at most 255 characters.
    const auto column = [&](ProgocxParmBlock& block, std::uint8_t index, std::string_view heading) {
        const GridColumnHead head{.index = index,
                                  .width = 120,
                                  .data_type = 1,
                                  .data_length = 10,
                                  .heading_length = static_cast<std::uint8_t>(heading.size())};
        // The span reaches to the end of the block and not just of the text field, which gives a
        // long heading the room it needs.
        Bytes text = bytes_of(block).subspan(offsetof(ProgocxParmBlock, text));
        std::ranges::copy(bytes_of(head), text.begin());
        std::ranges::copy(heading, text.begin() + sizeof(head));
        return call(block);
    };
    column(first, 0, "Name");
    ProgocxParmBlock fourth{.function = OcxFunction::grid_columns, .control = grid};
    const std::string long_heading(250, 'H');
    const ProgocxParmBlock answered = column(fourth, 3, long_heading);

    const auto* const table = widget(grid).findChild<QTableWidget*>();
    EXPECT_EQ(table->rowCount(), 0);
    // Describing index 3 extends the grid to four columns, although 1 and 2 were never described.
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text().toStdString(), "Name");
    EXPECT_EQ(table->horizontalHeaderItem(3)->text().toStdString(), long_heading);
    EXPECT_EQ(table->columnWidth(0), 120);
    // Here data_size counts the contents alone; the size for saving adds the 16 header bytes.
    EXPECT_EQ(answered.data_size + 16, call(OcxFunction::place_control, grid).data_size);

    // Once the control is removed, a column for it changes nothing and answers a size of 0.
    call(OcxFunction::hide_properties, grid);
    EXPECT_EQ(column(first, 1, "Gone").data_size, 0U);
}

TEST_F(Activex, AClassIsOfferedToTheBarOnceAndAPickNamesIt) {
    ProgocxParmBlock offer{.function = OcxFunction::add_by_identifier, .text = calendar_class};
    // There is no bar yet, so offering a class to it has to be refused.
    BarCallRecord before{.object = ObjectRef::none};
    BarItemDefinition definition = BarItemDefinition::blank();
    ASSERT_EQ(runtime.programs.call("addocxtool", {bytes_of(before), bytes_of(definition)}), CallOutcome::called);
    EXPECT_EQ(before.result, BarItemDefinition::refused);

    QMainWindow main;
    main.show();
    BarCreateRecord created{.control_id = 7, .window = desktop::adopt(desktop.gui(), main)};
    runtime.programs.call("CQVAXBAR", {bytes_of(created)});
    auto* const bar =
        static_cast<desktop::QtClassLibrary&>(desktop.classes()).objects().find<QToolBar>(created.created_object);
    ASSERT_NE(bar, nullptr);
    // The bar goes on using this record after the call that registers it, and a pick writes into
    // it, so it has to live until the last check.
    BarCallRecord registered{.function_name = "KEEP"};
    runtime.programs.call("QVAXBAR", {Bytes(), bytes_of(registered)});

    EXPECT_EQ(call(offer).status, ocx_status::done);
    // A repeated offer also answers done, but the bar must not get a second button for the class.
    EXPECT_EQ(call(offer).status, ocx_status::done);
    EXPECT_EQ(bar->actions().size(), 1);
    call({.function = OcxFunction::add_by_identifier, .text = "GridControl.DataGrid.5"});
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions().front()->toolTip().toStdString(), "Calendar");

    bar->actions().back()->trigger();
    // The pick hands over the class name, while the button's tool tip shows the readable one.
    EXPECT_EQ(before_nul(registered.text.padded()), "GridControl.DataGrid.5");
    EXPECT_EQ(registered.menu_index, 1U);
}

TEST_F(Activex, AControlsVerbsFollowWhatTheMenuHasWithTheCommandsThatAVerbExpects) {
    const GuiHandle grid = add_control("GridControl.DataGrid.5");
    QMenu menu;
    menu.addAction("Properties");
    const GuiHandle menu_handle = desktop::adopt(desktop.gui(), menu);

    // A window without a control has no verbs: the request is cancelled and the menu keeps its
    // single entry.
    ProgocxParmBlock refused{.function = OcxFunction::verb_menu, .menu = menu_handle, .control = control_window()};
    EXPECT_EQ(call(refused).status, ocx_status::cancelled);
    EXPECT_EQ(menu.actions().size(), 1);

    ProgocxParmBlock request{.function = OcxFunction::verb_menu, .menu = menu_handle, .control = grid};
    EXPECT_EQ(call(request).status, ocx_status::done);
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions().back()->text().toStdString(), "&Add a row");
    // The entry carries the command that do_verb expects, so the menu's choice can be passed on as
    // it is.
    EXPECT_EQ(menu.actions().back()->data().toUInt(), first_verb_command);
}

TEST_F(Activex, TheNamesVerbsAndPlaceholderOfTheControlsAreTextsOfTheirMessageSet) {
    // Texts 100 and 101 are the names of the two classes, 103 is the grid's verb and 105 the
    // placeholder, whose %1 is replaced by the class name.
    directory.write("override/messages/activex.msg",
                    "100 Day planner\n101 Table\n102 &Now\n103 &Grow\n105 No way to show %1\n");
    // The override folder stands before the installed one, so its message file is found first. The
    // variable is set before the host is asked for any text.
    runtime.environment.set("QVGDIR", directory.path() + "/override;" + installation_directory() + "/share/quovant");

    std::vector<std::string> names;
    for (const EmbeddedClass& each : host().classes()) names.push_back(each.name);
    EXPECT_THAT(names, testing::ElementsAre("Day planner", "Table"));
    EXPECT_THAT(host().verbs(host().create(control_window(), "GridControl.DataGrid.5")), testing::ElementsAre("&Grow"));

    const GuiHandle other = control_window(260, 20);
    host().create(other, "Other.Control.1");
    const auto* const placeholder = widget(other).findChild<QLabel*>();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->text().toStdString(), "No way to show Other.Control.1");
}

TEST_F(Activex, AnUnknownFunctionIsReported) {
    // A number that no function has must be answered with a status of its own and not leave the 77
    // in place.
    EXPECT_EQ(call(OcxFunction{1113}, window).status, ocx_status::unknown_function);
}

}  // namespace
}  // namespace qv::test
