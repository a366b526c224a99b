// What single kinds of control add to the road that they all share.
#include "kinds.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

using Controls = Designer;

/// A size step of one pixel keeps a size as it is; any other raises it to the next grid line, a button's only across.
TEST_F(Controls, AResizeRaisesTheSizeToTheGridOnlyWhenTheSizeStepAsksForIt) {
    const auto size_by_nothing = [&](Type type, GuiHandle control) {
        will_drag({{0, 0}});
        EXPECT_EQ(call(functions_of(type).size), FemStatus::ok);
        return bounds(control).size();
    };
    const auto set_grid = [&](GridArea grid) {
        block.area<GridArea>() = grid;
        ASSERT_EQ(call(F::set_grid), FemStatus::ok);
    };
    for (const Type type : {Type::push_button, Type::list_box, Type::group_box}) {
        set_grid({1, 1, 1, 1});
        draw_window();
        const GuiHandle control = create(type, {40, 24});
        const GuiSize made = bounds(control).size();
        will_drag({{3, 5}});
        ASSERT_EQ(call(functions_of(type).size), FemStatus::ok);
        const GuiSize odd{made.width + 12, made.height + 20};
        ASSERT_EQ(bounds(control).size(), odd) << "one pixel is four units";

        set_grid({8, 8, 1, 1});
        EXPECT_EQ(size_by_nothing(type, control), odd);
        set_grid({8, 8, 8, 8});
        const auto raised = [](int units) { return (units + 31) / 32 * 32; };
        const int height = type == Type::push_button ? odd.height : raised(odd.height);
        EXPECT_EQ(size_by_nothing(type, control), (GuiSize{raised(odd.width), height}));
    }
}

TEST_F(Controls, AButtonIsStoredByItsBaseLine) {
    draw_window();
    prepare_create(Type::push_button);
    will_click_at({40, 28});
    ASSERT_EQ(call(F::button_create), FemStatus::ok);
    select(Type::push_button, block.object);
    EXPECT_EQ(at(block.object, 0, 0), at(window, 40, 28));
    const ShownControl button = stored_controls().front();
    EXPECT_EQ(button.name, "PB1");
    EXPECT_EQ(button.record.kind, ControlKind::push_button);
    EXPECT_EQ(GuiPoint({button.record.x, button.record.y}), GuiPoint({160, 160}));
    EXPECT_EQ(button.record.style, 0x20104U);
    EXPECT_THAT(button.data, ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 2, 'O', 'K'));
    EXPECT_EQ(block.geometry.offset, 48);
    save_and_reopen();
    EXPECT_EQ(at(stored_controls().front().window, 0, 0), at(window, 40, 28));

    desktop.gui().events.clear();  // The release of the click, which the painter would have taken.
    runtime.system.os.version = 95;
    create(Type::push_button, {40, 64});
    EXPECT_EQ(stored_controls().back().record.style, 0x820104U);
}

TEST_F(Controls, DeletingOneLeavesTheLabelAndDialogOfTheNextIntact) {
    draw_window();
    create(Type::push_button, {8, 0});
    const GuiHandle second_button = create(Type::push_button, {8, 40});
    const GuiHandle third_button = create(Type::push_button, {8, 80});
    VariableData data = *VariableData::parse(stored_controls().back().data);
    const ByteBuffer dialog{1, 2, 3};
    data.blobs[0] = *store.write_blob(0, dialog);
    data.number = 7;
    put_data(3, data.encode());

    select(Type::push_button, second_button);
    call(F::button_delete);
    select(Type::push_button, third_button);
    get(Type::push_button, third_button);
    relabel(*this);
    ASSERT_EQ(call(F::button_apply), FemStatus::ok);

    save_and_reopen(Saver::store);
    EXPECT_THAT(control_names(), ElementsAre("PB1", "PB3"));
    data = *VariableData::parse(stored_controls().back().data);
    EXPECT_EQ(LabelItem::parse(data.items)->text, "Changed");
    EXPECT_EQ(*store.blob(data.blobs[0]), dialog);
    EXPECT_EQ(data.number, 7);
}

TEST_F(Controls, AnApplyChangesTheCurrentControlWhateverWasReadMeanwhile) {
    const GuiHandle other_window = draw_window();
    const GuiHandle other = create(Type::push_button, {200, 80});
    draw_window();
    const GuiHandle mine = create(Type::push_button, {8, 0});
    const GuiRect before = bounds(mine);

    block.parent = other_window;
    block.object = other;
    ASSERT_EQ(call(F::button_get), FemStatus::ok);
    block.name = "MINE";
    relabel(*this);
    ASSERT_EQ(call(F::button_apply), FemStatus::ok);
    EXPECT_EQ(bounds(mine).position(), before.position());
    EXPECT_THAT(control_names(), ElementsAre("MINE"));

    block.name = "PB1";
    EXPECT_EQ(call(F::button_apply), status_of(FsiStatus::duplicate_name));
    block.object_type = Type::check_box;
    EXPECT_EQ(call(F::button_get), FemStatus::not_found);
}

TEST_F(Controls, WhatTheStoreRefusesIsReportedAndNotShown) {
    draw_window();
    const GuiHandle bar = create(Type::vertical_scroll_bar, {8, 8});
    const GuiRect before = bounds(bar);
    ShownControl stored = stored_controls().front();
    FsiName name = stored.name;
    FsiControlBlock lock{.function = FsiFunction::ctl_update, .lock_mode = LockMode::no_writing, .handle = 1};
    library.store()->call(lock, bytes_of(stored.record), bytes_of(name));
    store.store_controls();

    will_drag({{8, 8}, {8, 8}});
    for (const F function : {F::scroll_bar_move, F::scroll_bar_size, F::scroll_bar_apply, F::scroll_bar_delete}) {
        EXPECT_EQ(call(function), status_of(FsiStatus::locked)) << number_of(function);
        EXPECT_EQ(bounds(bar), before);
    }
}

TEST_F(Controls, ABitmapButtonWithoutItsPictureShowsThePlaceholderAndKeepsTheName) {
    draw_window();
    const GuiHandle plain = create(Type::push_button, {8, 0});
    get(Type::push_button, plain);
    second_as<Lat2ButtonRecord>().style.set(ControlStyle::button_bitmap);
    second_as<Lat2ButtonRecord>().text_length = set_text("MISSING\n");
    ASSERT_EQ(call(F::button_apply), FemStatus::ok);
    EXPECT_FALSE(exists(plain));
    get(Type::push_button, block.object);
    EXPECT_EQ(text(), "MISSING\n");

    prepare_create(Type::bitmap);
    block.area<BitmapArea>().bitmap_name = "MISSING";
    EXPECT_EQ(call(F::bitmap_create), FemStatus::bitmap_not_loaded);
}

/// A picture that has gone missing keeps its painted size through an apply; another picture that cannot be found is
/// stored at the size of the placeholder that shows it.
TEST_F(Controls, ABitmapRenamedToAMissingPictureTakesThePlaceholdersSize) {
    draw_window();
    create(Type::bitmap, {8, 8});
    const GuiSize painted = bounds(block.object).size();
    const GuiSize placeholder = *gui.resources.bitmap_size("QV22_Undefined_Bitmap");
    ASSERT_NE(painted, placeholder);
    const auto stored_size = [&] {
        const ControlRecord stored = stored_controls().front().record;
        return GuiSize{stored.width, stored.height};
    };
    const auto rename = [&](std::string_view picture) {
        select(Type::bitmap, stored_controls().front().window);
        block.area<BitmapArea>().bitmap_name = picture;
        EXPECT_EQ(call(F::bitmap_apply), FemStatus::ok);
        EXPECT_EQ(block.name_length, picture.size());
    };
    put_data(1, {1, 0, 0, 0, 0, 0, 0, 0, 4, 'G', 'O', 'N', 'E'});
    const StoreHandle stored_window = record();
    call(F::close_all_windows);
    ASSERT_EQ(show(stored_window), FemStatus::ok);

    rename("GONE");
    EXPECT_EQ(stored_size(), painted);
    rename("MISSING");
    EXPECT_EQ(stored_size(), placeholder);
    EXPECT_EQ(bounds(block.object).size(), placeholder);
    get(Type::bitmap, block.object);
    EXPECT_EQ(block.area<BitmapArea>().bitmap_name, "MISSING");
}

TEST_F(Controls, AnEntryFieldIsStoredWithoutItsFrameAndCanBeFittedToItsLength) {
    draw_window();
    const GuiHandle field = create(Type::entry_field, {40, 24});
    ControlRecord record = stored_controls().front().record;
    EXPECT_EQ(record.style, 0x20008U);
    EXPECT_EQ(bounds(field).size(), (GuiSize{record.width + 32, record.height + 32}));

    get(Type::entry_field, field);
    second_as<Lat2FieldRecord>().maximum_length = 20;
    block.area<FieldArea>().fit_width = 1;
    block.area<FieldArea>().sample_character = "W";
    block.area<FieldArea>().binding = {"PRICE", 3};
    ASSERT_EQ(call(F::entry_field_apply), FemStatus::ok);
    record = stored_controls().front().record;
    EXPECT_EQ(record.width, 20 * gui.texts.measure(window, "W")->width + 32);
    EXPECT_EQ(bounds(field).width, record.width + 32);
    EXPECT_EQ(record.occurrence, 2U);
    EXPECT_EQ(*gui.controls.field_text(field), "X(10)");
}

TEST_F(Controls, AFramedFieldThatOnlyDisplaysKeepsItsFrameAllowanceAsItIsReloaded) {
    draw_window();
    const GuiHandle field = create(Type::entry_field, {40, 24});
    const GuiRect framed = bounds(field);
    get(Type::entry_field, field);
    block.area<FieldArea>().display = FieldArea::display_only;
    copy_padded(as_bytes(std::string(80, 'D')), fourth, ' ');
    ASSERT_EQ(call(F::entry_field_apply), FemStatus::ok);

    const ControlRecord record = stored_controls().front().record;
    EXPECT_EQ(record.style & 0x8U, 0x8U);
    EXPECT_EQ(framed.size(), (GuiSize{record.width + 32, record.height + 32}));
    EXPECT_EQ(bounds(stored_controls().front().window), framed);
    save_and_reopen();
    EXPECT_EQ(bounds(stored_controls().front().window), framed);
}

TEST_F(Controls, ASelectionBoxTellsTheLengthThatIsStored) {
    draw_window();
    const GuiHandle box = create(Type::selection_box, {40, 24});
    get(Type::selection_box, box);
    set_picture("X(4)");
    second_as<Lat2SelectionBoxRecord>().maximum_length = 30;
    ASSERT_EQ(call(F::selection_box_apply), FemStatus::ok);
    EXPECT_EQ(stored_controls().front().record.capacity, 30);
    save_and_reopen();
    get(Type::selection_box, stored_controls().front().window);
    EXPECT_EQ(second_as<Lat2SelectionBoxRecord>().maximum_length, 30);
}

TEST_F(Controls, ItemsSurviveASaveAChangeOfKindAndACopy) {
    draw_window();
    std::string items = "Red\nGreen\n";
    const ScopedAddress address(runtime.addresses, {reinterpret_cast<std::uint8_t*>(items.data()), items.size()});
    const auto read_items = [&](Type type, GuiHandle control) {
        std::ranges::fill(items, '.');
        block.object = control;
        block.parent = window;
        *view_as<FemItemBuffer>(fourth) = {.items = address.get()};
        EXPECT_EQ(call(functions_of(type).get), FemStatus::ok);
        return view_as<FemItemBuffer>(fourth)->has_items == 1 ? items : "";
    };
    get(Type::list_box, create(Type::list_box, {8, 8}));
    *view_as<FemItemBuffer>(fourth) = {1, 10, address.get()};
    ASSERT_EQ(call(F::list_box_apply), FemStatus::ok);

    save_and_reopen();
    select(Type::list_box, stored_controls().front().window);
    block.object_type = Type::selection_box;
    ASSERT_EQ(call(F::change_type), FemStatus::ok);
    const GuiHandle original = block.object;
    block.area<CopyArea>() = {};
    block.geometry.x = 640;
    ASSERT_EQ(call(F::copy_control), FemStatus::ok);
    const GuiHandle copy = block.object;
    EXPECT_EQ(bounds(copy).x, 640);
    EXPECT_EQ(read_items(Type::selection_box, copy), "Red\nGreen\n");

    view_as<FemItemBuffer>(fourth)->has_items = 0;
    ASSERT_EQ(call(F::selection_box_apply), FemStatus::ok);
    EXPECT_EQ(read_items(Type::selection_box, copy), "");
    EXPECT_EQ(read_items(Type::selection_box, original), "Red\nGreen\n");
}

TEST_F(Controls, AChangeOfKindKeepsNamePlaceAndDialogOrIsRefused) {
    struct Case {
        Type from;
        Type to;
        FemStatus status = FemStatus::ok;
    };
    draw_window();
    for (const Case& each :
         {Case{Type::push_button, Type::check_box}, Case{Type::check_box, Type::radio_button},
          Case{Type::entry_field, Type::mle}, Case{Type::entry_field, Type::selection_box},
          Case{Type::mle, Type::entry_field}, Case{Type::selection_box, Type::entry_field},
          Case{Type::selection_box, Type::list_box}, Case{Type::vertical_scroll_bar, Type::horizontal_scroll_bar},
          Case{Type::push_button, Type::list_box, FemStatus::type_not_allowed},
          Case{Type::mle, Type::list_box, FemStatus::type_not_allowed},
          Case{Type::mle, Type::selection_box, FemStatus::type_not_allowed}}) {
        SCOPED_TRACE(testing::Message() << number_of(each.from) << " to " << number_of(each.to));
        const GuiRect before = bounds(create(each.from, {40, 24}));
        const std::string name = control_names().front();
        VariableData data = *VariableData::parse(stored_controls().front().data);
        data.blobs[0] = *store.write_blob(0, as_bytes("dialog"));
        put_data(1, data.encode());

        block.object_type = each.to;
        ASSERT_EQ(call(F::change_type), each.status);
        const Type now = each.status == FemStatus::ok ? each.to : each.from;
        get(now, block.object);
        const bool turned = each.from == Type::vertical_scroll_bar;
        EXPECT_EQ(bounds(block.object).position(), before.position());
        if (each.from > Type::check_box) {
            EXPECT_EQ(bounds(block.object).width, turned ? before.height : before.width);
        }
        EXPECT_THAT(control_names(), ElementsAre(name));
        EXPECT_EQ(VariableData::parse(stored_controls().front().data)->blobs[0], data.blobs[0]);
        call(functions_of(now).remove);
    }
}

/// A radio button's selection and a check box's tick are the same word of the record, and go with the button.
TEST_F(Controls, ARadioButtonAndACheckBoxKeepTheirStateAsOneBecomesTheOther) {
    draw_window();
    create(Type::radio_button, {40, 24});
    ShownControl button = stored_controls().front();
    button.record.options = 1;
    store.select_object(record());
    ASSERT_EQ(store.update_control(1, button.record, button.name), FsiStatus::ok);
    store.store_controls();

    for (const Type kind : {Type::check_box, Type::radio_button}) {
        block.object_type = kind;
        ASSERT_EQ(call(F::change_type), FemStatus::ok);
        EXPECT_EQ(stored_controls().front().record.options, 1) << number_of(kind);
        get(kind, block.object);
        EXPECT_EQ(second_as<Lat2ButtonRecord>().state, 1) << number_of(kind);
    }
}

TEST_F(Controls, AControlThatCannotBeStoredOrShownLeavesNoTrace) {
    draw_window();
    runtime.programs.add("LATTIS2", intercepting("LATTIS2", [](Arguments arguments) {
                             auto& request = *view_as<Lat2ParmBlock>(arguments[0]);
                             if (request.function != Lat2Function::create_button) return false;
                             request.status = Lat2Status::unavailable;
                             return true;
                         }));
    prepare_create(Type::push_button);
    will_drag({{0, 0}});
    EXPECT_EQ(call(F::button_create), FemStatus::not_created);
    EXPECT_TRUE(stored_controls().empty());

    store.select_object(record());
    for (int i = 0; i < 255; ++i) ASSERT_TRUE(store.add_control({ControlKind::plain_marker}, ""));
    store.store_controls();
    const Picture before = picture();
    prepare_create(Type::bitmap);
    will_drag({{0, 0}});
    EXPECT_EQ(call(F::bitmap_create), FemStatus::not_created);
    EXPECT_TRUE(picture() == before);
}

TEST_F(Controls, DamagedDataIsReportedAndTheOtherControlsAreStillBuilt) {
    const std::pair<Type, ByteBuffer> damage[] = {
        {Type::push_button, {200, 0, 0}},
        {Type::push_button, {1, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 'x'}},
        {Type::entry_field, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99}},
        {Type::group_box, {1, 0, 0, 0, 0, 0, 0, 0, 9}},
    };
    for (const auto& [type, bytes] : damage) {
        draw_window();
        create(type, {8, 8});
        create(Type::check_box, {8, 120});
        put_data(1, bytes);
        const StoreHandle damaged = record();
        call(F::close_all_windows);
        EXPECT_EQ(show(damaged), FemStatus::damaged);
        EXPECT_EQ(stored_controls().front().window, GuiHandle::none);
        EXPECT_TRUE(exists(stored_controls().back().window));
    }
}

}  // namespace
}  // namespace qv::test
