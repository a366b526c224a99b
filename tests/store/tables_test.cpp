/*
 * Pins down how the store numbers, shares, counts and frees its font styles and colours. The tests
 * first work on the tables directly, adding entries and uses by hand, then let windows, controls
 * and containers make the uses, and at last send the counts through a save and a load. Indexes are
 * compared as exact numbers, so the order in which a test adds its entries matters: in a new store
 * fonts start at 3 and colours at 1.
 */
#include "interfaces/text_list.h"
#include "store_fixture.h"

namespace qv::test {
namespace {

struct FontsAndColors : StoreTest {
    // Adding an entry does not count as using it, so the use is added separately. Asking twice for
    // the same style therefore leaves a count of 2.
    std::uint8_t used_font(const char* name, std::string_view face) {
        const std::uint8_t index = store.add_font({.point_size = 10, .style_name = name}, face)->index;
        store.add_font_use(index);
        return index;
    }
    std::uint32_t used_color(std::string_view name) {
        const std::uint32_t index = store.add_color({}, name)->index;
        store.add_color_use(index);
        return index;
    }
};

// The unnamed Serif request matches HEADING in size and face but still gets 4, and the next one
// shares that 4. Asking for HEADING again with another face changes entry 3 in place, so its count
// goes to 2 and no new index is used.
TEST_F(FontsAndColors, AnUnnamedRequestNeverTakesOverANamedStyle) {
    EXPECT_EQ(used_font("HEADING", "Serif"), 3);
    EXPECT_EQ(used_font("", "Serif"), 4);
    EXPECT_EQ(used_font("", "Serif"), 4);
    EXPECT_EQ(used_font("", "Sans"), 5);
    EXPECT_EQ(store.font(3)->record.style_name, "HEADING");

    EXPECT_EQ(used_font("HEADING", "Mono"), 3);
    EXPECT_EQ(store.font(3)->face, "Mono");
    EXPECT_EQ(store.font(3)->record.use_count, 2u);
    EXPECT_EQ(store.next_font(3)->record.index, 4);
    // Entries 4 and 5 have uses but no name, and this walk does not report them. The walk below
    // fails for another reason: it starts from index 2, which holds no font.
    EXPECT_EQ(store.next_used_font(3).error(), FsiStatus::no_font);
    EXPECT_EQ(store.next_font(2).error(), FsiStatus::no_font);
}

TEST_F(FontsAndColors, AnUnnamedRequestForAStylesIndexTakesOnlyItsName) {
    used_font("FIRST", "Serif");
    used_font("SECOND", "Serif");
    // Another font under the index names nothing to unname: it is a style of its own.
    EXPECT_EQ(store.add_font({.index = 4, .point_size = 12}, "Serif")->index, 5);
    // The size and face now match entry 4, so the entry loses its name but keeps its index and its
    // one use.
    EXPECT_EQ(store.add_font({.index = 4, .point_size = 10}, "Serif")->index, 4);
    EXPECT_EQ(store.font(3)->record.style_name, "FIRST");
    const auto unnamed = store.font(4);
    EXPECT_TRUE(unnamed->record.style_name.blank());
    EXPECT_EQ(unnamed->face, "Serif");
    EXPECT_EQ(unnamed->record.use_count, 1u) << "its objects keep their font";
    // Index 5 went to the unnamed 12 point font above, which was never counted as used, so the new
    // style can take its place.
    EXPECT_EQ(used_font("SECOND", "Mono"), 5) << "the name is free";
}

TEST_F(FontsAndColors, AStyleIsFoundByNameAndDeletedOnlyWhenUnused) {
    used_font("HEADING", "Serif");
    DbFontRecord record{.style_name = "HEADING"};
    ByteBuffer face(40, '.');
    ASSERT_EQ(store.font_function(FsiFunction::font_read, record, face), ok);
    // The face is padded with spaces to 34 characters, 5 of text and 29 blanks, and the last 6
    // bytes of the 40 byte area keep their dots.
    EXPECT_EQ(as_text(face), "Serif" + std::string(29, ' ') + "......");

    EXPECT_EQ(store.font_function(FsiFunction::font_delete, record), FsiStatus::font_in_use);
    store.drop_font_use(3);
    // The count is already 0 here. A second drop must leave it there, since a count that wrapped
    // round would make the delete below fail.
    store.drop_font_use(3);
    EXPECT_EQ(store.font_function(FsiFunction::font_delete, record), ok);
    EXPECT_EQ(store.font(3).error(), FsiStatus::no_font);
}

TEST_F(FontsAndColors, FullTablesRefuseUntilAnEntryFallsOutOfUse) {
    // The counter is an `int` because an 8-bit one would wrap after 255 and never end the loop.
    // Each face is a different number, so no two requests share an entry.
    for (int index = 3; index <= 255; ++index) ASSERT_EQ(used_font("", std::to_string(index)), index);
    for (unsigned index = 1; index <= 255; ++index) ASSERT_EQ(used_color(std::to_string(index)), index);
    EXPECT_EQ(store.add_font({}, "new").error(), FsiStatus::font_full);
    EXPECT_EQ(store.add_color({}, "new").error(), FsiStatus::color_add);
    EXPECT_EQ(store.next_color(255).error(), FsiStatus::no_color);
    // An index beyond the table has its own status, unlike 255 above, which is valid but has
    // nothing after it.
    EXPECT_EQ(store.color(256).error(), FsiStatus::color_index);
    EXPECT_EQ(*store.highest_color(), 255u);

    store.drop_font_use(40);
    store.drop_color_use(50);
    // The first drop already frees the colour, so this one meets an index without an entry and
    // must do no harm.
    store.drop_color_use(50);
    EXPECT_EQ(used_font("", "new"), 40);
    EXPECT_EQ(used_color("new"), 50u);
}

TEST_F(FontsAndColors, AColourIsSharedByNameAndFreedWithItsLastUse) {
    const std::string longest(255, 'r');
    EXPECT_EQ(used_color(longest), used_color(longest));
    DbColorRecord record{.index = 1};
    ByteBuffer name(255);
    EXPECT_EQ(store.color_function(FsiFunction::color_read, record, name), ok);
    EXPECT_EQ(as_text(name), longest);
    // The colour has two uses. This call takes one away and reports that the colour is still
    // there; the next takes the last and removes it.
    EXPECT_EQ(store.color_function(FsiFunction::color_delete, record), FsiStatus::color_delete);
    EXPECT_EQ(store.color_function(FsiFunction::color_delete, record), ok);
    EXPECT_EQ(store.color(1).error(), FsiStatus::no_color);
}

TEST_F(FontsAndColors, ObjectsAndControlsCountAsUsesAndWhatHasNoneIsNotSaved) {
    const StoreHandle main = current_window("MAIN");
    const std::uint8_t font = store.add_font({.style_name = "USED"}, "Serif")->index;
    const std::uint8_t unused = store.add_font({.style_name = "UNUSED"}, "Serif")->index;
    const std::uint32_t red = store.add_color({}, "RED")->index;
    const StoreHandle slot = *store.add_control({.kind = ControlKind::check_box, .font = unused}, "BOX");
    // Changing the control's font moves its use from `unused` to `font`, which is why only `font`
    // survives the save.
    store.update_control(slot, {.kind = ControlKind::check_box, .font = font}, "BOX");
    store.set_control_color(slot, ColorRole::foreground, red);
    store.set_object_color(main, ColorRole::background, red);
    // Setting the same colour again must not count twice: the control and the window make the 2
    // uses expected after the load.
    store.set_object_color(main, ColorRole::background, red);
    store.store_controls();

    ASSERT_EQ(save(), ok);
    ASSERT_EQ(store.load(path).status, ok);
    EXPECT_EQ(store.color(red)->record.use_count, 2u);
    EXPECT_EQ(store.font(unused).error(), FsiStatus::no_font);

    store.delete_object(owner("MAIN"));
    // Deleting the window takes its control's use along. The named style stays with a count of 0,
    // while the colour goes with its last use.
    EXPECT_EQ(store.font(font)->record.use_count, 0u);
    EXPECT_EQ(store.next_color().error(), FsiStatus::no_color);
}

/// A container has no font of its own, whatever its record holds, so adding or deleting one leaves the counts alone.
TEST_F(FontsAndColors, ContainersStayOutOfTheFontAndColourCounts) {
    current_window("MAIN");
    const std::uint8_t font = store.add_font({.style_name = "SHARED"}, "Serif")->index;
    const std::uint32_t red = store.add_color({}, "RED")->index;
    const StoreHandle slot = *store.add_control({.kind = ControlKind::push_button, .font = font}, "OK");
    store.set_control_color(slot, ColorRole::foreground, red);
    const ControlRecord container{.font = font, .foreground = red, .background = red};
    ASSERT_TRUE(store.add_container(container, "AROUND", slot, slot));
    ASSERT_TRUE(store.add_control({.kind = ControlKind::control_group, .font = font, .foreground = red}, "LOOSE"));
    ASSERT_EQ(store.font(font)->record.use_count, 1u);

    // If either deletion took a use away, the button's count would fall from 1 to 0 and the style
    // would be left out of the save.
    for (const char* name : {"AROUND", "LOOSE"}) ASSERT_EQ(store.delete_control(owner(name)), ok) << name;
    store.store_controls();
    ASSERT_EQ(save(), ok);
    ASSERT_EQ(store.load(path).status, ok);
    EXPECT_EQ(store.font(font)->record.use_count, 1u) << "the button still names it";
    EXPECT_EQ(store.color(red)->record.use_count, 1u);
}

TEST_F(FontsAndColors, AFileKeepsTheFontUsesItWasSavedWith) {
    const StoreHandle main = current_window("MAIN");
    const std::uint8_t font = store.add_font({.style_name = "USED"}, "Serif")->index;
    const std::uint8_t held = store.add_font({.style_name = "HELD"}, "Sans")->index;
    ASSERT_TRUE(store.add_control({.kind = ControlKind::check_box, .font = font}, "BOX"));
    const std::vector<TextItem> texts{{.header = {.font_index = font}, .text = "Name"}};
    ASSERT_EQ(store.put_object_extra(main, encode_text_list(texts)), ok);
    store.store_controls();
    // A style that the database holds for its own sake has a use without any control or text.
    for (const auto& [index, count] : {std::pair{font, 7U}, std::pair{held, 1U}}) {
        DbFontRecord record{.index = index, .use_count = count};
        ASSERT_EQ(store.font_function(FsiFunction::font_set_count, record), ok);
    }

    // The second round saves what the first one loaded, so a load that added to the counts would
    // show here.
    for (int round = 1; round <= 2; ++round) {
        ASSERT_EQ(save(), ok);
        ASSERT_EQ(store.load(path).status, ok);
        EXPECT_EQ(store.font(font)->record.use_count, 7u) << "round " << round;
        ASSERT_TRUE(store.font(held)) << "round " << round;
        EXPECT_EQ(store.font(held)->record.use_count, 1u);
        EXPECT_EQ(store.font(held)->face, "Sans");
    }
}

}  // namespace
}  // namespace qv::test
