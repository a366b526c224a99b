// Screensets for the tests of the file: one made through the store, and old ones laid out byte by byte.
#pragma once

#include "store_fixture.h"

namespace qv::test {

/// Has a record of every kind, and some that a save must drop.
inline void fill_with_sample(StoreFixture& with) {
    StoreClient& store = with.store;
    store.put_header({.tag = ScreensetHeader::usual_tag, .decimal_point = ','});
    // The data lists a blob, so a save has to keep the blob and correct the handle in the list.
    store.put_screenset_data(with.data_with_blob("global dialog", ""));

    const StoreHandle outer = with.group("ORDER");
    const StoreHandle doomed = with.field("DOOMED", outer);
    with.group("EMPTY", outer);
    store.put_field_data(with.field("TOTAL", outer), with.data_with_blob("validation", ""));
    with.field("ITEM", with.group("LINE", outer));
    (void)store.add_data_record(from_hex("01 00 00 00 01"));

    // Made before "MAIN" and deleted at the end, so that a save moves "MAIN" up to handle 1.
    const StoreHandle gone = with.window("GONE");
    const StoreHandle main = *store.add_object({.x = -8, .y = 40, .width = 800, .height = 600}, "MAIN");
    const StoreHandle child = with.window("CHILD", main);
    store.put_title(main, "Ord");
    // Longer than the title it replaces, so the three bytes of the first do not hold it.
    store.put_title(main, "Orders");
    store.put_title(child, "Details");
    store.put_object_data(main, with.data_with_blob("window dialog", "items"));
    store.put_object_extra(main, as_bytes("texts"));
    store.put_object_blob(main, as_bytes("menu"));

    const std::uint8_t font = store.add_font({.point_size = 12, .style_name = "HEADING"}, "Serif")->index;
    // Controls are added to the current object and reach its table only with store_controls(), so
    // each window is selected, filled and stored before the next is selected.
    store.select_object(main);
    const StoreHandle button = *store.add_control({.kind = ControlKind::push_button, .font = font}, "OK");
    store.put_control_data(button, with.data_with_blob("button dialog", "OK"));
    store.set_control_color(button, ColorRole::background, store.add_color({.value = 0xFF0000}, "RED")->index);
    with.bound("WAS-BOUND", "DOOMED");
    with.bound("SUM", "TOTAL");
    (void)store.add_container({}, "PAIR", 2, 3);
    store.store_controls();
    store.select_object(child);
    store.put_control_data(with.button("CLOSE"), with.data_with_blob("close dialog", "Close"));
    store.store_controls();

    // Deleted last, when "WAS-BOUND" already refers to the field. The deletions also leave free
    // name records, whose chain one of the loading tests damages.
    store.delete_field(doomed);
    store.delete_object(gone);
}

/// Bytes that are written by offset, as a description of the format gives them.
struct Layout : ByteBuffer {
    using ByteBuffer::ByteBuffer;

    // Fills the bytes from the last to the first, so the highest comes first: 500 in two bytes
    // becomes 01 F4. Higher digits that do not fit are dropped. The bytes must exist already, as
    // nothing grows here.
    Layout& number(std::size_t offset, std::size_t width, std::uint32_t value) {
        for (; width > 0; value >>= 8) at(offset + --width) = static_cast<std::uint8_t>(value);
        return *this;
    }
    Layout& then(ConstBytes bytes) {
        append(*this, bytes);
        return *this;
    }
    // Puts a head of five bytes before the data: a lock byte of zero, then the used length and the
    // capacity, which are equal here and have two bytes each.
    Layout& then_block(ConstBytes data) {
        return then(Layout(5).number(1, 2, data.size()).number(3, 2, data.size())).then(data);
    }
};

/// A window "W" at 10, 20 of 100 by 50, with a drawn text "Hi" at 3, 4 and one control of `kind` at 5, 6, which is
/// 40 high and 60 wide and has the font 7 and data with six words.
inline ByteBuffer old_file(std::uint8_t version, std::uint8_t kind = 3) {
    // From 0xF0 up the table has a head of 6 bytes and slots of 45; below, it has the current 8
    // and 106. Both describe the same control, at different offsets.
    Layout table;
    if (version >= 0xF0) {
        table.then(from_hex("00 01 00 00 00 01"));
        table.then(Layout(45)
                       .number(0, 1, kind)
                       .number(1, 2, 5)
                       .number(3, 2, 6)
                       .number(5, 2, 40)
                       .number(7, 2, 60)
                       .number(13, 2, 0x4001)
                       .number(15, 4, 0x100)
                       .number(27, 1, 7)
                       .number(33, 4, 1));
    } else {
        table.then(from_hex("00 01 00 00 00 01 00 00"));
        table.then(Layout(106)
                       .number(0, 2, kind)
                       .number(12, 4, 1)
                       .number(20, 4, 5)
                       .number(24, 4, 6)
                       .number(28, 4, 0x100)
                       .number(40, 2, 40)
                       .number(42, 2, 60)
                       .number(52, 2, 0x4001)
                       .number(54, 1, 7)
                       .number(68, 4, 0x01014141)
                       .number(74, 4, 9)
                       .number(78, 4, 9));
    }
    Layout texts;
    // Below 0xEC eight more bytes stand between the attributes and the text.
    texts.then(from_hex("00 03 00 04 02 01 07 01")).then(Layout(version >= 0xEC ? 0 : 8)).then(as_bytes("Hi"));

    Layout objects(95);
    objects.number(0, 4, 10).number(4, 4, 20).number(8, 2, 100).number(10, 2, 50).number(28, 4, 9).number(43, 4, 77);
    // Handles count from 1, so the table behind the object of 95 bytes has handle 96. The texts
    // follow its head and contents: a table of 51 bytes puts them at 152, one of 114 at 215.
    objects.number(67, 4, 1).number(75, 4, 96).number(79, 4, 96 + 5 + table.size()).then_block(table).then_block(texts);

    Layout data;
    // Seven bytes, then the words 1 to 6 with the low byte first, unlike the other numbers of the
    // file.
    data.then_block(from_hex("01 00 00 00 00 00 00 01 00 02 00 03 00 04 00 05 00 06 00"));
    Layout name(31);
    name.number(12, 4, 1).number(29, 1, 2).number(30, 1, 1).then(as_bytes("W" + std::string(33, ' ')));

    Layout database(155);
    database.number(0, 1, version).number(3, 4, 1).number(7, 4, 1).number(11, 4, objects.size());
    database.number(25, 4, data.size()).number(73, 4, name.size()).number(111, 2, 1);
    // The sizes of the field, blob and dependency heaps stay zero, so nothing is laid out for
    // them. The bucket of "W" holds 1, the only name.
    database.then(data).then(objects).then(Layout(1028).number(4 * 'W', 4, 1)).then(name);
    // Rounds up to whole blocks of 128, since the head gives the size in blocks: 1438 bytes become
    // 1536, or 12 blocks.
    database.resize((database.size() + 127) / 128 * 128);
    return Layout(128).number(0, 1, 5).number(3, 2, database.size() / 128).number(63, 1, 6).then(database);
}

}  // namespace qv::test
