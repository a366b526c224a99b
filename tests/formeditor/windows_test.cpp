// Windows, dialog boxes and message boxes, and the frame that every call passes through.
#include "designer.h"
#include "formeditor/function_codes.h"
#include "interfaces/action_bar_data.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

// Drives the form editor through its function calls and compares three views of the outcome: the
// block and records handed back, the objects in the store, and the real windows on the screen.
// Many tests put windows straight into the store with store_window, so nothing is on the screen
// until show builds it. To change attributes, a test first fills the block with get_window, alters
// some fields and then calls apply. Failures and interface traffic are produced by replacing
// entries in the program table. Since one block serves all calls, values left by one call are
// input to the next.
struct Windows : Designer {
    StoreHandle store_window(const FsiName& name, StoreHandle owner = 0, WindowStyles style = titled) {
        FsiObjectBlock object;
        object.x = 64;
        object.y = 96;
        object.width = 800;
        object.height = 600;
        object.style = style.bits();
        const StoreHandle handle = *store.add_object(object, name, owner);
        store.put_object_data(handle, VariableData{}.encode());
        return handle;
    }

    // Besides filling the block, this blanks a parent reported as DESKTOP, so a following apply
    // passes an empty parent name unless the test sets one.
    void get_window(GuiHandle handle, F function = F::window_get) {
        select_window(handle);
        EXPECT_EQ(call(function), FemStatus::ok);
        if (block.area<WindowArea>().parent_name == "DESKTOP") block.area<WindowArea>().parent_name = "";
    }

    // Maps the window's own origin to no window at all, which makes places comparable even when
    // the windows have different parents.
    GuiPoint on_screen(GuiHandle handle) { return *gui.windows.map_point({}, handle, GuiHandle::none); }

    static constexpr WindowStyles titled{WindowStyle::title_bar, WindowStyle::size_border};
};

TEST_F(Windows, ShowingTheInnermostBuildsItsOwnersAndTheDesktopKeepsTheSelection) {
    // The arguments are evaluated from the inside out, so OUTER is stored first and each owner's
    // handle exists before the window that needs it.
    const StoreHandle inner = store_window("INNER", store_window("MIDDLE", store_window("OUTER")));
    ASSERT_EQ(show(inner), FemStatus::ok);
    EXPECT_EQ(*gui.windows.parent(window), window_named("MIDDLE"));
    EXPECT_EQ(*gui.windows.parent(window_named("OUTER")), workspace);
    // The tag ends in the raw bytes of the record handle, not in its digits.
    EXPECT_EQ(gui.windows.tag(window)->padded(), "FEMG" + std::string(as_text(bytes_of(std::as_const(block.record)))));

    create(Type::push_button, {8, 8});
    create(Type::check_box, {8, 48});
    ASSERT_EQ(call(F::rebuild_on_desktop), FemStatus::ok);
    EXPECT_FALSE(exists(window));
    // The rebuild destroys the old windows and makes new ones, so the handle kept by the fixture
    // is stale until it is taken from the block again.
    window = block.parent;
    EXPECT_EQ(window, window_named("INNER"));
    EXPECT_EQ(*gui.windows.parent(window_named("OUTER")), GuiHandle::none);
    EXPECT_EQ(block.object, stored_controls().back().window);
}

TEST_F(Windows, ANewWindowHasTheOutlineThatWasDrawnAndMovesAndSizesWithoutDrift) {
    draw_window();
    const GuiRect drawn = bounds(window);
    const FrameMetrics frame = *gui.windows.frame(window);
    // The frame comes off the outline: two side borders from the width of 1760, one border and the
    // top part from the height of 1216.
    EXPECT_EQ(drawn, (GuiRect{64, 64, 160 + 1600 - 2 * frame.border, 256 + 960 - frame.border - frame.top}));
    EXPECT_EQ(store.object(record())->title, "Orders");

    // Drags are in pixels and places in units of a quarter pixel: 8 across and 16 down move the
    // window by 32 and 64, from 64, 64 to 96, 128. The later drag of 16 across widens it by 64.
    will_drag({{8, 16}});
    call(F::window_move);
    will_drag({{16, 0}});
    call(F::window_size);
    const GuiRect expected{96, 128, drawn.width + 64, drawn.height};
    EXPECT_EQ(bounds(window), expected);
    EXPECT_EQ(GuiRect({block.geometry.x, block.geometry.y, block.geometry.width, block.geometry.height}), expected);
    save_and_reopen();
    EXPECT_EQ(bounds(window), expected);

    second_as<Lat2ObjectRecord>() = {};
    will_give_up();
    EXPECT_EQ(call(F::window_create), FemStatus::cancelled);
    // The search starts after the window drawn first, so finding nothing proves that the cancelled
    // create left no record behind.
    EXPECT_FALSE(store.next_object(record()));
}

TEST_F(Windows, OneThatFloatsOverItsOwnerIsStoredRelativeToIt) {
    const StoreHandle floating = store_window("TOOLS", store_window("MAIN"), titled | WindowStyle::unclipped);
    show(floating);
    // An unclipped window has the workspace as its parent on the screen, although MAIN owns it in
    // the store.
    EXPECT_EQ(*gui.windows.parent(window), workspace);
    will_drag({{8, 8}});
    call(F::window_size);
    will_drag({{8, 0}});
    call(F::window_move);
    // Only the move changes the place: x goes from 64 to 64 + 8 * 4 = 96 and y stays at 96. The
    // place of MAIN is not added in.
    EXPECT_EQ(GuiPoint({store.object(floating)->block.x, store.object(floating)->block.y}), GuiPoint({96, 96}));

    block.object = window_named("MAIN");
    call(F::window_hide);
    // Hiding the owner must also take down the floating window, which does not go by itself
    // because it is no child of MAIN on the screen.
    EXPECT_FALSE(exists(window));
    EXPECT_EQ(block.object, GuiHandle::none);
    EXPECT_EQ(store.object(floating)->block.window, 0U);
}

TEST_F(Windows, ANewOwnerKeepsTheWindowWhereItIsButCannotBeItsOwnChild) {
    const StoreHandle main = store_window("MAIN");
    const StoreHandle child = store_window("CHILD");
    show(store_window("GRANDCHILD", child));
    const GuiPoint before = on_screen(window_named("CHILD"));

    get_window(window_named("CHILD"));
    block.area<WindowArea>().parent_name = "MAIN";
    // The window has to change parents on the screen, so from here on its handle is read from the
    // block.
    ASSERT_EQ(call(F::window_apply), FemStatus::ok);
    EXPECT_EQ(*gui.windows.parent(block.object), window_named("MAIN"));
    EXPECT_EQ(on_screen(block.object), before);
    EXPECT_TRUE(exists(window_named("GRANDCHILD")));

    // Taking its own child as owner would close a circle and is refused. TITLE names no stored
    // window here; that apply succeeds but must leave MAIN as the parent.
    for (const auto& [owner, status] :
         {std::pair{"GRANDCHILD", status_of(FsiStatus::not_group)}, {"TITLE", FemStatus::ok}}) {
        get_window(window_named("CHILD"));
        block.area<WindowArea>().parent_name = owner;
        EXPECT_EQ(call(F::window_apply), status);
        EXPECT_EQ(store.object(child)->parent, main);
    }
}

TEST_F(Windows, APlaceOrSizeThatChangedOnTheScreenIsRecorded) {
    const StoreHandle plain = store_window("PLAIN");
    const StoreHandle scrolling = store_window("SCROLLING", 0, titled | WindowStyle::scrolling);
    for (const StoreHandle each : {plain, scrolling}) {
        show(each);
        block.object = window;
        // Stands for what the user did on the screen: the record brings a new place and size while
        // the store still holds 64, 96 and 800 by 600.
        second_as<Lat2ObjectRecord>() = {.bounds = Lat2Bounds::of({200, 120, 480, 360})};
        EXPECT_EQ(call(F::window_record_position), FemStatus::ok);
        EXPECT_EQ(call(F::window_record_size), FemStatus::ok);
    }
    const auto pairs = [&](StoreHandle each) {
        const FsiObjectBlock stored = store.object(each)->block;
        return std::array<int, 6>{
            stored.x, stored.y, stored.width, stored.height, stored.second_width, stored.second_height};
    };
    EXPECT_THAT(pairs(plain), ElementsAre(200, 120, 480, 360, 0, 0));
    // For a scrolling window the new size goes into the second pair, and the first pair keeps 800
    // by 600. A plain window has no second pair, so its first one is overwritten.
    EXPECT_THAT(pairs(scrolling), ElementsAre(200, 120, 800, 600, 480, 360));
}

TEST_F(Windows, AttributesAreAppliedInPlaceAndAScrollingWindowKeepsBothSizes) {
    show(store_window("MAIN"));
    get_window(window);
    block.name = "RENAMED";
    second_as<Lat2ObjectRecord>().style.set(WindowStyle::scrolling);
    second_as<Lat2ObjectRecord>().title_length = set_text("Stock");
    // Assigning the whole area also resets the members not named here. The icon name is expected
    // back cut at its first blank.
    block.area<WindowArea>() = {.icon_name = "owicon and more", .width = 400, .height = 300};
    ASSERT_EQ(call(F::window_apply), FemStatus::ok);
    EXPECT_EQ(block.object, window);

    save_and_reopen();
    get_window(window);
    const WindowArea& area = block.area<WindowArea>();
    EXPECT_EQ(block.name, "RENAMED");
    EXPECT_EQ(text(), "Stock");
    EXPECT_EQ(area.icon_name, "owicon");
    // Once the window scrolls, the 400 by 300 passed in becomes the first size, and the 800 by 600
    // that it had on the screen becomes the second, which is why its bounds stay the same.
    EXPECT_THAT((std::array<int, 4>{area.width, area.height, area.second_width, area.second_height}),
                ElementsAre(400, 300, 800, 600));
    EXPECT_EQ(bounds(window).size(), (GuiSize{800, 600}));
    EXPECT_EQ(call(F::dialog_get), FemStatus::not_found);
}

TEST_F(Windows, ADialogBoxBecomesAWindowAndBackWithItsControlsAndItsPlace) {
    show(store_window("MAIN"));
    draw_dialog_box();
    EXPECT_EQ(store.object(record())->block.style, 0x30U);
    EXPECT_EQ(store.object_data(record())->size(), 13U);
    create(Type::push_button, {8, 8});
    const GuiPoint place = bounds(window).position();
    get_window(window, F::dialog_get);
    block.area<WindowArea>().parent_name = "MAIN";
    // Adding sets the flag correctly only while it is not yet set; a second addition would carry
    // into another bit.
    block.area<WindowArea>().flags += number_of(ObjectFlag::relative_to_parent);
    ASSERT_EQ(call(F::dialog_apply), FemStatus::ok);
    // The stored x now counts from MAIN, so it must differ from the place on the screen, which the
    // loop below expects to stay put.
    EXPECT_NE(store.object(record())->block.x, place.x);

    // The second step starts from the result of the first. The way back does not restore the style
    // of 0x30 or the 13 bytes of data; it gives 0x131 and 11 bytes.
    for (const auto& [type, style, data_length] :
         {std::tuple{Type::window, 0x2203U, 8U}, {Type::dialog_box, 0x131U, 11U}}) {
        block.object_type = type;
        ASSERT_EQ(call(F::change_type), FemStatus::ok);
        window = block.object;
        EXPECT_EQ(store.object(record())->block.style, style);
        EXPECT_EQ(store.object_data(record())->size(), data_length);
        EXPECT_EQ(bounds(window).position(), place);
        EXPECT_TRUE(exists(stored_controls().front().window));
    }
}

TEST_F(Windows, ClearingRemovesEveryControlAndDeletingSparesTheChildWindowsPages) {
    const StoreHandle main = store_window("MAIN");
    show(store_window("CHILD", main));
    create(Type::notebook, {0, 0});
    call(F::page_create);
    // MAIN has to be current again, since the clear and the delete below act on the current window
    // and CHILD was shown last.
    show(main);
    const GuiHandle button = create(Type::push_button, {8, 8});
    block.keep_controls() = 0;
    EXPECT_EQ(call(F::window_clear), FemStatus::ok);
    EXPECT_FALSE(exists(button));
    // The name must leave the store as well, or PB1 could not be given to a new button.
    EXPECT_FALSE(store.find_name(FsiName("PB1")));

    EXPECT_EQ(call(F::window_delete), FemStatus::ok);
    EXPECT_EQ(call(F::window_delete), FemStatus::not_found);
    EXPECT_EQ(show(store.find_name(FsiName("CHILD"))->block.owner), FemStatus::ok);
    EXPECT_TRUE(exists(window_named("PAGE1")));
}

TEST_F(Windows, AnyNumberComeBackAfterATemporaryDelete) {
    std::vector<FsiName> names;
    std::vector<StoreHandle> records;
    for (int i = 0; i < 130; ++i) {
        names.emplace_back("W" + std::to_string(i));
        records.push_back(store_window(names.back(), i == 1 ? records.front() : 0));
        // W0 is never shown directly; showing W1 builds it as the owner. Every window but W1 is
        // thus stored without an owner.
        if (i != 0) show(records.back());
    }
    const StoreHandle hidden = store_window("HIDDEN");
    create(Type::push_button, {8, 8});

    std::vector<GuiHandle> shown;
    runtime.programs.add("LATTIS2", intercepting("LATTIS2", [&](Arguments arguments) {
                             const Lat2ParmBlock& request = *view_as<Lat2ParmBlock>(arguments[0]);
                             if (request.function == Lat2Function::show_window) shown.push_back(request.handle);
                             // Returning false lets the call go on to the real interface, so the
                             // windows are still shown while their handles are noted.
                             return false;
                         }));

    // Every real window goes, and none is shown or built again, not even by showing every window.
    runtime.programs.call("FEM-TEMP-DELETE-WINDOWS");
    EXPECT_FALSE(exists(window));
    for (std::size_t i = 0; i < records.size(); ++i) {
        // W1 went with its owner, and is to be built again with the others.
        EXPECT_EQ(store.object(records[i])->block.window, i == 1 ? UINT32_MAX : 0U) << names[i].view();
    }
    call(F::show_all_windows);
    EXPECT_THAT(shown, testing::IsEmpty());

    // They come back shown, in the order in which they are stored, and what was current is current again.
    runtime.programs.call("FEM-RESTORE-WINDOWS");
    std::vector<GuiHandle> expected;
    for (const FsiName& name : names) {
        expected.push_back(window_named(name));
        EXPECT_TRUE(exists(expected.back()) && widget(expected.back()).isVisible()) << name.view();
    }
    std::vector<GuiHandle> first_shown;
    for (const GuiHandle handle : shown) {
        // A window may be shown more than once, and others than these may be shown too. Keeping
        // the first time for each expected handle leaves just the order of appearance.
        if (std::ranges::count(expected, handle) != 0 && std::ranges::count(first_shown, handle) == 0) {
            first_shown.push_back(handle);
        }
    }
    EXPECT_EQ(first_shown, expected);
    EXPECT_EQ(store.object(hidden)->block.window, 0U);
    // Succeeds only if the button in HIDDEN's neighbour, the last window shown, was made current
    // again along with its window.
    EXPECT_EQ(call(F::button_delete), FemStatus::ok);

    // From W129 the search passes over HIDDEN, which is not on the screen, and wraps round to the
    // first window.
    call(F::window_next);
    EXPECT_EQ(block.object, window_named("W0"));
}

TEST_F(Windows, WithNoWindowCurrentTheRestoreMakesTheLastOneBuiltCurrent) {
    const StoreHandle first = store_window("FIRST");
    show(first);
    show(store_window("LAST"));
    call(F::deselect_all);
    runtime.programs.call("FEM-TEMP-DELETE-WINDOWS");
    runtime.programs.call("FEM-RESTORE-WINDOWS");

    // A new control goes into the current window, and only without one into the window it names.
    window = window_named("FIRST");
    prepare_create(Type::push_button);
    will_drag({{8, 8}});
    EXPECT_EQ(call(functions_of(Type::push_button).create), FemStatus::ok);
    EXPECT_THAT(control_names(), testing::IsEmpty());
    window = window_named("LAST");
    EXPECT_THAT(control_names(), ElementsAre("PB1"));
}

TEST_F(Windows, AStartReportsTheWorkspaceAsItWasMadeWhateverTheBlockHeld) {
    // Cancelling drops the state of the running editor; otherwise this would count as a second
    // start, which makes nothing.
    runtime.programs.cancel("fem");
    block = {.parent = main_window, .sample_length = 10, .geometry = {0, 0, 4000, 3200}};
    // The area arrives with a workspace of 100 by 50, but the geometry asks for 4000 by 3200. The
    // latter must be reported and used in each sizing call.
    block.area<InitialisationArea>() = {.mode = CoordinateMode::graphical,
                                        .workspace_width = 100,
                                        .workspace_height = 50,
                                        .samples = {{"Push", 4}, {"Radio", 5}, {"Check", 5}, {"Text", 4}}};
    std::vector<GuiSize> sizes;
    runtime.programs.add("LATTIS2", intercepting("LATTIS2", [&](Arguments arguments) {
                             if (view_as<Lat2ParmBlock>(arguments[0])->function == Lat2Function::size_window) {
                                 sizes.push_back(view_as<Lat2ObjectRecord>(arguments[1])->bounds.rect().size());
                             }
                             return false;
                         }));
    ASSERT_EQ(call(F::initialise), FemStatus::ok);
    const InitialisationArea& area = block.area<InitialisationArea>();
    EXPECT_EQ(std::pair(int{area.workspace_width}, int{area.workspace_height}), std::pair(4000, 3200));
    EXPECT_THAT(sizes, testing::Each(GuiSize{4000, 3200}));
}

TEST_F(Windows, OnACharacterScreenAPushButtonIsARowTallerThanItsSample) {
    draw_window();
    const int sample_height = bounds(create(Type::push_button, {8, 8})).height;

    // The same interface, but one that counts in characters.
    runtime.programs.cancel("fem");
    // The table is copied before LATTIS2 is replaced, so the new entry can call the earlier one
    // rather than itself. Shared ownership keeps the copy alive as long as the entry.
    auto before = std::make_shared<ProgramTable>(runtime.programs);
    int row = 0;
    runtime.programs.add("LATTIS2", [before, &row](Arguments arguments) {
        // The real call must run first, because the join fills in the record whose graphical
        // option is then cleared.
        const CallOutcome outcome = before->call("LATTIS2", arguments);
        if (view_as<Lat2ParmBlock>(arguments[0])->function == Lat2Function::join) {
            auto& joined = *view_as<Lat2InitRecord>(arguments[1]);
            joined.options.clear(Lat2Option::graphical);
            row = joined.character_height;
        }
        return outcome;
    });
    start_form_editor();
    ASSERT_EQ(block.area<InitialisationArea>().mode, CoordinateMode::characters);
    ASSERT_GT(row, 0);
    draw_window();
    const auto new_button_height = [&] {
        const std::size_t made = stored_controls().size();
        // Each button goes 40 pixels below the one before, at 8 and then 48, so that they do not
        // start in the same place.
        create(Type::push_button, {8, 8 + 40 * static_cast<int>(made)});
        EXPECT_EQ(stored_controls().size(), made + 1);
        return int{stored_controls().back().record.height};
    };
    EXPECT_EQ(new_button_height(), sample_height + row);

    // Measured again for a font, in the same face and size, the extra is half a row.
    second_as<Lat2FontRecord>() = Lat2FontRecord::of(FontFlag::system_default);
    ASSERT_EQ(call(F::font_set), FemStatus::ok);
    EXPECT_EQ(new_button_height(), sample_height + row / 2);
}

TEST_F(Windows, DamagedWindowDataIsReportedAndTheWindowIsStillShown) {
    ByteBuffer long_name{1, 0, 0, 0, 0, 0, 0, 31};
    long_name.resize(long_name.size() + 31, 'N');
    // The first is shorter than the eight leading bytes; the second announces a name of 9
    // characters but holds one; the third has all 31 that it announces, one more than a name can
    // have.
    const ByteBuffer damage[] = {{200, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 9, 'N'}, long_name};
    for (const ByteBuffer& bytes : damage) {
        // The loop takes references into the array, so the difference of addresses is the index
        // and the names are W0 to W2.
        const StoreHandle stored = store_window("W" + std::to_string(&bytes - damage));
        store.put_object_data(stored, bytes);
        EXPECT_EQ(show(stored), FemStatus::damaged);
        EXPECT_TRUE(exists(window));
    }
}

TEST_F(Windows, ADialogBoxsStyleGivesItsFrameATitleASystemMenuAndTheStatusArea) {
    const auto frame_style = [&] {
        auto style = gui.windows.read(block.object)->style;
        // Visibility depends on whether the window is being shown, not on the dialog box's style,
        // so it is left out of the comparison.
        style.clear(WindowStyle::visible);
        return style.bits();
    };
    clear_records();
    second_as<DialogBoxRecord>().style = NativeFlags<DialogStyle>::from_bits(0x1);
    second_as<DialogBoxRecord>().title_length = set_text("Options");
    block.parent = GuiHandle::none;
    will_drag({{80, 80}, {320, 160}});
    ASSERT_EQ(call(F::dialog_create), FemStatus::ok);
    EXPECT_EQ(second_as<DialogBoxRecord>().style.bits(), 0x30U) << "whatever the caller asked for";
    EXPECT_EQ(store.object(block.record)->block.style, 0x30U);
    EXPECT_EQ(frame_style(), 0x103U);
    select_window(block.object);

    // 0x10 gives 0x1 and 0x20 gives 0x2, while 0x100 is there every time: 0x11 becomes 0x101 and
    // 0x20 becomes 0x102. The bit 0x1 changes nothing in the frame but is still stored, and
    // 0x20000000 passes through.
    for (const auto& [dialog_style, gui_style] :
         {std::pair{0x20000031U, 0x20000103U}, {0x11U, 0x101U}, {0x20U, 0x102U}}) {
        ASSERT_EQ(call(F::dialog_get), FemStatus::ok);
        second_as<DialogBoxRecord>().style = NativeFlags<DialogStyle>::from_bits(dialog_style);
        second_as<DialogBoxRecord>().title_length = set_text("Settings");
        ASSERT_EQ(call(F::dialog_apply), FemStatus::ok);
        EXPECT_EQ(frame_style(), gui_style) << dialog_style;
        EXPECT_EQ(store.object(block.record)->block.style, dialog_style);
        EXPECT_EQ(store.object(block.record)->title, "Settings");
    }
}

TEST_F(Windows, AMessageBoxKeepsItsTextsAndOnlyAMessageBoxIsDeletedByName) {
    const auto write = [&](F function, const std::string& title, const std::string& message) {
        second_as<FemMessageBoxRecord>() = {0x4021, set_text(title), to_word(std::ssize(message))};
        copy_padded(as_bytes(message), fourth, ' ');
        EXPECT_EQ(call(function), FemStatus::ok);
        return store.object_extra(block.record)->size();
    };
    store_window("MAIN");
    block.area<WindowArea>().parent_name = "MAIN";
    // The stored size is both texts and two bytes more: 5 + 12 + 2 = 19, and for the longest texts
    // 255 + 255 + 2 = 512.
    EXPECT_EQ(write(F::message_box_create, "Stock", "None is left"), 19U);
    EXPECT_EQ(write(F::message_box_apply, std::string(255, 't'), std::string(255, 'm')), 512U);
    // Emptied so that what is compared next can only have come from the get.
    clear_records();
    ASSERT_EQ(call(F::message_box_get), FemStatus::ok);
    EXPECT_EQ(second_as<FemMessageBoxRecord>().style, 0x4021U);
    EXPECT_EQ(as_text(fourth).substr(0, 255), std::string(255, 'm'));
    EXPECT_EQ(block.area<WindowArea>().parent_name, "MAIN");

    // A name that nothing bears any longer is no failure; a window's name is.
    for (const auto& [name, status] : {std::pair{"MAIN", FemStatus::not_found},
                                       {"MBOX1", FemStatus::ok},
                                       {"MBOX1", FemStatus::ok},
                                       {"NOBOX", FemStatus::ok}}) {
        block.name = name;
        EXPECT_EQ(call(F::message_box_delete), status) << name;
    }
}

TEST_F(Windows, StoredMenusAndColoursAreShownAndTheBarCanBeTakenAway) {
    const StoreHandle main = store_window("MAIN");
    const MenuItem items[] = {{0, "~File"}, {1, "~Save", "SAVE", "Ctrl+S"}, {0, "~Help"}};
    store.put_object_blob(main, *write_action_bar(items));
    show(main);
    // The menus are already stored, but without the action_bar flag no bar is shown, so this is
    // the height of the frame's top without one.
    const int plain_top = gui.windows.frame(window)->top;
    const Picture plain = picture();

    get_window(window);
    block.area<WindowArea>().flags = number_of(ObjectFlag::action_bar);
    call(F::window_apply);
    // The colour goes straight into the store, behind the editor's back, and appears only when the
    // window is built again after reopening.
    store.set_object_color(main, ColorRole::background, store.add_color({}, "LIGHT BLUE")->index);
    save_and_reopen();
    EXPECT_GT(gui.windows.frame(window)->top, plain_top);
    EXPECT_EQ(*gui.colours.get(window, ColourRole::background), *gui.colours.find("LIGHT BLUE"));
    EXPECT_FALSE(picture() == plain);

    get_window(window);
    block.area<WindowArea>().flags = 0;
    call(F::window_apply);
    EXPECT_EQ(gui.windows.frame(window)->top, plain_top);
    // The bar adds to the frame and takes nothing from the inside, so the size is 800 by 600
    // whether it is there or not.
    EXPECT_EQ(bounds(window).size(), (GuiSize{800, 600}));
}

TEST_F(Windows, DefaultNamesTakeTheSmallestFreeNumber) {
    const std::string long_stem(29, 'L');
    for (const char* name : {"WIN1", "WIN3", "Field1"}) store_window(name);
    // Uses up all nine single digits. A two-digit number then needs the stem cut from 29 to 28
    // characters to stay within 30.
    for (int i = 1; i <= 9; ++i) store_window(long_stem + std::to_string(i));
    const auto name_for = [&](FemNameRequest request) {
        runtime.programs.call("FEM-CREATE-NAME", {bytes_of(request)});
        return request.name.str();
    };
    // No prefix is set for master fields and OLE objects.
    EXPECT_EQ(name_for({NamedKind::window, 0, "Ignored"}), "WIN2");
    EXPECT_EQ(name_for({NamedKind::control, FemNameRequest::user_control}), "UC1");
    // The digits at the end are dropped before a number is sought: Field12 gives Field, and as
    // Field1 is taken the answer is Field2. A name of digits alone leaves no stem and yields an
    // empty name.
    EXPECT_EQ(name_for({NamedKind::control, 14, "Field12"}), "Field2");
    EXPECT_EQ(name_for({NamedKind::control, 14, "12"}), "");
    // Here the 3 is kept as part of the stem and the number goes behind it.
    EXPECT_EQ(name_for({NamedKind::master_field, 0, "Field3"}), "Field31");
    EXPECT_EQ(name_for({NamedKind::master_field, 0, " Win7"}), " Win1");
    EXPECT_EQ(name_for({NamedKind::master_field, 0, long_stem}), std::string(28, 'L') + "10");

    block.no_name = 1;
    draw_window();
    // Two of them, because names that are left empty must not count as duplicates of each other.
    draw_window();
    EXPECT_EQ(block.name_length, 0);
}

TEST_F(Windows, TheGridIsKeptInTheHeaderAndAGridOfNothingIsOnePixel) {
    block.area<GridArea>() = {0, 0, 5, 6};
    ASSERT_EQ(call(F::set_grid), FemStatus::ok);
    // Cleared so that the 5 and 6 read below come from the header and not from the block.
    block.area<GridArea>() = {};
    ASSERT_EQ(call(F::get_grid), FemStatus::ok);
    const GridArea grid = block.area<GridArea>();
    EXPECT_THAT((std::array<int, 4>{grid.size_x, grid.size_y, grid.cell_width, grid.cell_height}),
                ElementsAre(5, 6, 8, 16));
    draw_window();
    // The place is not rounded to a coarser grid: 3 pixels are 12 units and 5 are 20, with 48 more
    // from the top.
    EXPECT_EQ(bounds(create(Type::push_button, {3, 5})).position(), (GuiPoint{12, 48 + 20}));
}

TEST_F(Windows, AGridThatCannotBeStoredIsReported) {
    ScreensetHeader header = *store.header();
    FsiControlBlock lock{.function = FsiFunction::put_header, .lock_mode = LockMode::exclusive};
    // The lock is taken through another store of the same library, so the editor meets it as it
    // would meet a second user's.
    library.store()->call(lock, bytes_of(header));
    block.area<GridArea>() = {2, 2, 2, 2};
    EXPECT_EQ(call(F::set_grid), status_of(FsiStatus::locked));
}

TEST_F(Windows, WithoutTheExtensionsTheInterfaceMarksWhatIsSelected) {
    const StoreHandle main = store_window("MAIN");
    runtime.programs.cancel("fem");
    start_form_editor();
    runtime.programs.add("qvx", entry([](WinxParmBlock& request) { request.status = static_cast<WinxStatus>(6); }));
    // The status is only a warning: the window is shown all the same, and a button can be created
    // in it.
    EXPECT_EQ(show(main), FemStatus::extensions_not_started);
    create(Type::push_button, {40, 24});
    const Picture marked = picture_as_it_is();
    EXPECT_FALSE(picture() == marked);
}

TEST_F(Windows, AnUnexpectedFailureIsShownWithItsNumbersAndStoresNothing) {
    std::string shown;
    runtime.programs.add("LATTIS2", intercepting("LATTIS2", [&](Arguments arguments) {
                             auto& request = *view_as<Lat2ParmBlock>(arguments[0]);
                             if (request.function == Lat2Function::message_box) shown = as_text(arguments[3]);
                             if (request.function == Lat2Function::create_window)
                                 request.status = Lat2Status::bad_record;
                             // True ends the call here, so the refused create never reaches the
                             // interface and the message box does not wait for an answer.
                             return request.status != Lat2Status::ok || request.function == Lat2Function::message_box;
                         }));
    will_drag({{0, 0}, {0, 0}});
    EXPECT_EQ(call(F::window_create), FemStatus::not_created);
    EXPECT_THAT(shown, testing::EndsWith(": 00003,00005"));
    EXPECT_FALSE(store.next_object());
}

TEST_F(Windows, ASecondStartMakesNothingAndTheEndTakesEverythingDown) {
    draw_window();
    const std::size_t heaps = runtime.heaps.open_count();
    // The code 999 names nothing and so runs the start again, which must only report the workspace
    // that exists.
    EXPECT_EQ(call(F{999}), FemStatus::ok);
    EXPECT_EQ(block.object, workspace);
    EXPECT_EQ(number_of(call(F::ole_insert)), 437);  // The object container was not asked for.
    EXPECT_EQ(call(F::terminate), FemStatus::ok);
    EXPECT_FALSE(exists(window));
    EXPECT_EQ(runtime.heaps.open_count(), heaps - 2);

    runtime.programs.cancel("fem");
    // Without the interface no message box can be shown, so the failure has to appear as a single
    // line on the console.
    runtime.programs.remove("LATTIS2");
    EXPECT_EQ(call(F::initialise), FemStatus::not_created);
    EXPECT_EQ(console.lines.size(), 1U);
}

TEST_F(Windows, NoFunctionNeedsAnythingToBeCurrentOrAnyRecordToBePassed) {
    for (unsigned section = 0; section <= 17; ++section) {
        for (unsigned operation = 3; operation <= 24; ++operation) {
            const auto function = static_cast<F>(section * 1000 + operation);
            // Codes that stand for another function are skipped, so each function found in the
            // range runs under its own code.
            if (formeditor::function_meant_by(function) != function || function == F::track_copy) continue;
            // The handles name nothing, and call_alone passes no further records. Each function
            // must end with success or with a status that has a text: below 100 in the editor's
            // messages, otherwise in the store's.
            block = {.object = GuiHandle{0xBAD}, .parent = GuiHandle{0xBAD}, .record = 0xBAD};
            const FemStatus status = call_alone(function);
            const unsigned number = number_of(status);
            EXPECT_TRUE(number == 0 || runtime.messages.text(number < 100 ? "fem" : "FSI", number))
                << number_of(function);
        }
    }
    EXPECT_FALSE(store.next_object());
}

TEST(FunctionCodes, ThatNameNothingRunTheirSectionsFirst) {
    // An unknown code falls back to the first function of its section: 2022 gives 2001, and 1000
    // gives 1002. Where the section itself is unknown, as with 18000, the result is 1. Since 2021
    // exists, it stays as it is.
    for (const auto& [code, meant] : {std::pair{0, 1},
                                      {25, 1},
                                      {18000, 1},
                                      {65535, 1},
                                      {1000, 1002},
                                      {1010, 1002},
                                      {2000, 2001},
                                      {2021, 2021},
                                      {2022, 2001},
                                      {14007, 14001},
                                      {17017, 17001}}) {
        EXPECT_EQ(number_of(formeditor::function_meant_by(static_cast<F>(code))), meant);
    }
}

}  // namespace
}  // namespace qv::test
