// Every kind of control along the road that they share: changed, moved, sized, saved and reopened, given up on and
// deleted.
#include "kinds.h"

namespace qv::test {
namespace {

struct KindCase {
    const char* name;
    Type type;
    /// Changes what a get has left in the block and the records.
    std::function<void(Designer&)> change;
    std::uint8_t control_class = 0;
};

void PrintTo(const KindCase& kind, std::ostream* out) {
    *out << kind.name;
}

void rerange(Designer& d) {
    d.block.area<ScrollBarArea>().range.maximum = 50;
}

void recaption(Designer& d) {
    d.second_as<Lat2GroupBoxRecord>().text_length = d.set_text("Address");
}

const KindCase kind_cases[] = {
    {"PushButton", Type::push_button, relabel},
    {"RadioButton", Type::radio_button, relabel},
    {"CheckBox", Type::check_box,
     [](Designer& d) {
         relabel(d);
         d.block.area<BindingArea>().binding.name = "TITLE";
     }},
    {"EntryField", Type::entry_field,
     [](Designer& d) {
         d.set_picture("999");
         d.block.area<FieldArea>().binding = {"PRICE", 3};
         d.block.area<FieldArea>().alignment = 2;
     }},
    {"FramelessField", Type::entry_field,
     [](Designer& d) { d.second_as<Lat2FieldRecord>().style.clear(ControlStyle::field_frame); }},
    {"DisplayField", Type::entry_field,
     [](Designer& d) {
         d.block.area<FieldArea>().display = FieldArea::display_only;
         copy_padded(as_bytes("Total due"), d.fourth, ' ');
     }},
    {"ListBox", Type::list_box,
     [](Designer& d) { d.second_as<Lat2ListRecord>().style.set(ControlStyle::list_no_vertical_scroll); }},
    {"HorizontalScrollBar", Type::horizontal_scroll_bar, rerange},
    {"VerticalScrollBar", Type::vertical_scroll_bar, rerange},
    {"GroupBox", Type::group_box, recaption},
    {"SelectionBox", Type::selection_box,
     [](Designer& d) {
         d.set_picture("X(4)");
         d.second_as<Lat2SelectionBoxRecord>().type_bits = number_of(SelectionBoxType::drop_down);
     }},
    {"MultiLineField", Type::mle, [](Designer& d) { d.second_as<Lat2FieldRecord>().maximum_length = 2000; }},
    {"Bitmap", Type::bitmap, [](Designer& d) { d.block.area<BitmapArea>().bitmap_name = "MISSING"; }},
    {"Notebook", Type::notebook, [](Designer& d) { d.second_as<NotebookArea>().dimensions.major_tab.width = 300; }},
    {"UserControl", Type::group_box, recaption, 1},
};

struct EveryKind : Designer, testing::WithParamInterface<KindCase> {
    /// What a get tells, less the running number of the control.
    ByteBuffer properties(GuiHandle control) {
        get(GetParam().type, control);
        copy_padded({}, Bytes(second).subspan(offsetof(Lat2ButtonRecord, id), 2));
        ByteBuffer all;
        for (const ConstBytes part : {ConstBytes(second), ConstBytes(third), ConstBytes(fourth),
                                      ConstBytes(block.kind_area), bytes_of(std::as_const(block.name))}) {
            append(all, part);
        }
        return all;
    }

    GuiHandle changed_control() {
        draw_window();
        block.control_class = GetParam().control_class;
        get(GetParam().type, create(GetParam().type, {40, 24}));
        const ByteBuffer before = properties(block.object);
        GetParam().change(*this);
        EXPECT_EQ(call(functions_of(GetParam().type).apply), FemStatus::ok);
        EXPECT_NE(properties(block.object), before);
        return block.object;
    }
};

TEST_P(EveryKind, LooksAndReadsTheSameAfterBeingChangedMovedSizedSavedAndReopened) {
    const GuiHandle control = changed_control();
    const KindFunctions functions = functions_of(GetParam().type);
    const GuiRect before = bounds(control);
    will_drag({{16, 8}});
    ASSERT_EQ(call(functions.move), FemStatus::ok);
    EXPECT_EQ(bounds(control), (GuiRect{before.x + 64, before.y + 32, before.width, before.height}));

    if (GetParam().type != Type::bitmap) {
        will_drag({{24, 16}});
        ASSERT_EQ(call(functions.size), FemStatus::ok);
        EXPECT_EQ(bounds(control).position(), (GuiPoint{before.x + 64, before.y + 32}));
        EXPECT_GE(bounds(control).width, before.width + 96);
        EXPECT_GE(bounds(control).height, before.height + 64);
    }
    // What goes into a new user control is up to the painter; here the form editor is to show it.
    if (GetParam().control_class != 0) {
        call(F::rebuild_in_workspace);
        window = block.parent;
    }
    const ByteBuffer told = properties(stored_controls().front().window);
    const Picture seen = picture();

    save_and_reopen();
    ASSERT_EQ(stored_controls().size(), 1U);
    EXPECT_EQ(properties(stored_controls().front().window), told);
    EXPECT_TRUE(picture() == seen);
}

TEST_P(EveryKind, DoesNotDriftWhenMovedOrSizedByNothingOrWhenThePersonGivesUp) {
    const GuiHandle control = changed_control();
    const KindFunctions functions = functions_of(GetParam().type);
    const auto where = [&] {
        const ControlRecord record = stored_controls().front().record;
        return std::tuple(bounds(control), int{record.x}, int{record.y}, int{record.width}, int{record.height});
    };
    const GuiRect placed = bounds(control);
    will_drag({{0, 0}});
    call(functions.move);
    EXPECT_EQ(bounds(control), placed);

    for (const F function : {functions.move, functions.size}) {
        if (function == F{}) continue;
        const auto before = where();
        will_give_up();
        EXPECT_EQ(call(function), FemStatus::ok);
        EXPECT_EQ(where(), before);

        will_drag({{0, 0}});
        call(function);
        const auto snapped = where();
        will_drag({{0, 0}});
        call(function);
        EXPECT_EQ(where(), snapped);
    }
}

TEST_P(EveryKind, LeavesNothingBehindWhenItsPlacingIsCancelledOrItIsDeleted) {
    draw_window();
    const Picture empty = picture();
    block.control_class = GetParam().control_class;
    prepare_create(GetParam().type);
    will_give_up();
    EXPECT_EQ(call(functions_of(GetParam().type).create), FemStatus::cancelled);

    const GuiHandle control = create(GetParam().type, {40, 24});
    EXPECT_EQ(call(functions_of(GetParam().type).remove), FemStatus::ok);
    EXPECT_FALSE(exists(control));
    EXPECT_TRUE(stored_controls().empty());
    EXPECT_TRUE(picture() == empty);
}

INSTANTIATE_TEST_SUITE_P(Controls, EveryKind, testing::ValuesIn(kind_cases), testing::PrintToStringParamName());

}  // namespace
}  // namespace qv::test
