/*
 * Programs are called by name with a function number and a record of raw bytes, beside typed
 * clients for the same database, and outcomes are compared as codes. One control block carries the
 * key, name, heap and counts in and the results out, and it keeps what the last call left there;
 * tests therefore assign it afresh where an old value could blur the outcome. Failures are checked
 * for their side effects too: record, key and name should stay as they came.
 */
#include <gmock/gmock.h>

#include "database/client/blob_client.h"
#include "database/client/color_client.h"
#include "database/client/dependency_client.h"
#include "database/client/font_client.h"
#include "interfaces/font_map_request.h"
#include "support/hex.h"
#include "support/test_screenset.h"

namespace qv::test {
namespace {

using namespace ::testing;

struct DatabaseEntries : Test, TestScreenset {};

TEST_F(DatabaseEntries, AnUnknownFunctionIsRefusedAndChangesNothing) {
    const std::pair<const char*, int> cases[] = {
        {"db-pmfa", 17}, {"db-pva", 6},   {"db-sset", 4},  {"db-head", 17}, {"db-win", 4},
        {"db-gadg", 14}, {"db-abar", 9},  {"db-name", 7},  {"db-save", 12}, {"db-dpnd", 5},
        {"db-vd", 4},    {"db-font", 11}, {"db-color", 9},
    };
    // Both ends are tried: 0 and the first number past the last function. The record is filled
    // with one odd value, so a byte changed by a refused call would show.
    for (const auto& [entry, past_last] : cases) {
        for (const int function : {0, past_last}) {
            std::array<std::uint8_t, 1239> record;
            record.fill(0x5A);
            EXPECT_EQ(call(entry, function, record), 1809) << entry;
            EXPECT_EQ(block.function, function);
            EXPECT_THAT(record, Each(0x5A)) << entry;
        }
    }
}

TEST_F(DatabaseEntries, AMissingKeyHeapOrCountGivesItsCode) {
    // One case needs a real heap: function 10 of db-win gives 1904 without a heap and 1802 with
    // one, the count still being missing, so the heap is judged before the count.
    const ScopedHeap heap(runtime.heaps);
    const StoreHandle window = add_window("W");
    const struct {
        const char* entry;
        int function;
        StoreHandle key;
        HeapId heap;
        int code;
    } cases[] = {
        {"db-win", 2, 0, {}, 1801},      {"db-win", 8, 0, {}, 1801},       {"db-win", 8, window, {}, 1802},
        {"db-win", 9, window, {}, 1904}, {"db-win", 10, window, {}, 1904}, {"db-win", 10, window, heap.id(), 1802},
        {"db-win", 11, 0, {}, 1904},     {"db-win", 15, window, {}, 1904}, {"db-win", 16, window, {}, 1904},
        {"db-win", 7, window, {}, 212},  {"db-gadg", 1, 0, {}, 400},       {"db-gadg", 3, 0, {}, 1801},
        {"db-gadg", 7, 0, {}, 1801},     {"db-pmfa", 2, 0, {}, 1801},      {"db-abar", 1, 0, {}, 31},
        {"db-abar", 2, 0, {}, 32},       {"db-abar", 3, 0, {}, 33},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, 256> record{};
        // A fresh block leaves name and counts empty, so nothing carries over from the case
        // before.
        block = {.record_key = c.key, .index = c.heap};
        EXPECT_EQ(call(c.entry, c.function, record), c.code) << c.entry << ' ' << c.function;
    }
    EXPECT_EQ(windows.all()->size(), 1u);

    std::array<std::uint8_t, 87> too_short{};
    EXPECT_EQ(call("db-gadg", DbGadgFunction::read, too_short), -2);
    EXPECT_EQ(call("db-head", DbHeadFunction::read, too_short), -2);
    EXPECT_EQ(call("db-head", DbHeadFunction::take_number), 0);
}

TEST_F(DatabaseEntries, OpeningReportsAHeapThatCannotBeHadAndEndingFreesEveryHeap) {
    screenset.end();
    EXPECT_EQ(runtime.heaps.open_count(), 0u);

    // With no heap allowed, opening has to fail, and it must leave none behind.
    runtime.heaps.set_open_limit(0);
    EXPECT_EQ(code_of(screenset.open({}, "3.0.01")), 1910);
    EXPECT_EQ(runtime.heaps.open_count(), 0u);

    // The run stops after this, so the text goes to the console at once; it can also still be asked for.
    constexpr std::string_view told = "MALLOC: Failed to allocate 16384 bytes of memory";
    ASSERT_FALSE(console.lines.empty());
    EXPECT_EQ(trim_right(console.lines.back()), told);
    DbLastError last_error;
    ASSERT_EQ(runtime.programs.call("DB-LASTERR", {bytes_of(last_error)}), CallOutcome::called);
    EXPECT_EQ(trim_right(std::string_view(last_error.data(), last_error.size())), told);

    // It tells of the call just made: the next call of any entry, ending the database too, makes it empty.
    for (const char* entry : {"db-end", "db-vd"}) {
        // Each round fails to open once more, so that there is a text for the next call to clear.
        ASSERT_TRUE(screenset.open({}, "3.0.01").error().is(DbError::out_of_memory));
        DbControlBlock next;
        ASSERT_EQ(runtime.programs.call(entry, {bytes_of(next)}), CallOutcome::called) << entry;
        ASSERT_EQ(runtime.programs.call("DB-LASTERR", {bytes_of(last_error)}), CallOutcome::called);
        EXPECT_EQ(last_error.front(), '\0') << entry;
    }
}

TEST_F(DatabaseEntries, OpeningEndingAndTheLastErrorAreReachedByName) {
    DbLastError last_error;
    // Filled beforehand, so that the zeros found afterwards are known to come from the call.
    last_error.fill('x');
    ASSERT_EQ(runtime.programs.call("DB-LASTERR", {bytes_of(last_error)}), CallOutcome::called);
    EXPECT_THAT(last_error, Each('\0'));

    std::array<std::uint8_t, sizeof(DbControlBlock)> untouched;
    untouched.fill(0x5A);
    ASSERT_EQ(runtime.programs.call("db-end", {untouched}), CallOutcome::called);
    EXPECT_THAT(untouched, Each(0x5A));
    EXPECT_EQ(runtime.heaps.open_count(), 0u);

    // The block gets the same treatment before opening: 10 zero bytes, 34 blanks and 4 zero bytes,
    // 48 in all, must replace the filling up to the buffer pointer.
    std::ranges::fill(bytes_of(block), 0x5A);
    FsiControlBlock storage_open;
    ScreensetHeader units{.tag = ScreensetHeader::usual_tag};
    VersionText version = "a.b.cc";
    ASSERT_EQ(
        runtime.programs.call("QV-DB", {bytes_of(block), bytes_of(storage_open), bytes_of(units), bytes_of(version)}),
        CallOutcome::called);
    EXPECT_EQ(hex(bytes_of(block).first(offsetof(DbControlBlock, buffer_pointer))),
              "00 00 00 00 00 00 00 00 00 00 " + hex(ByteBuffer(34, ' ')) + " 00 00 00 00");
    EXPECT_EQ(block.error_code, DbError::none);
    // The version text handed in, a.b.cc, is not what the header gets.
    EXPECT_EQ(header.read()->version, "2.5.99");

    ASSERT_EQ(runtime.programs.call("db-about", {}), CallOutcome::called);
    ASSERT_EQ(console.lines.size(), 4u);
    EXPECT_THAT(console.lines, ElementsAre(" ", "Quovant V2.5.00", Not(IsEmpty()), " "));
}

TEST_F(DatabaseEntries, EveryErrorAndStoreStatusHasAText) {
    // Both ends of a range are included. A number in a gap, such as 210, is not looked at, and the
    // wording is not compared, just that there is one.
    const std::pair<int, int> ranges[] = {
        {1, 1},       {11, 17},     {21, 21},     {23, 25},     {31, 33},     {52, 52},     {55, 59},     {103, 104},
        {108, 109},   {111, 112},   {115, 118},   {200, 209},   {211, 218},   {220, 221},   {223, 224},   {226, 242},
        {244, 248},   {291, 291},   {294, 296},   {307, 307},   {309, 310},   {321, 322},   {325, 331},   {333, 333},
        {400, 400},   {1003, 1003}, {1020, 1020}, {1061, 1061}, {1066, 1066}, {1081, 1081}, {1100, 1105}, {1107, 1109},
        {1200, 1200}, {1801, 1802}, {1808, 1809}, {1811, 1812}, {1900, 1904}, {1910, 1910},
    };
    for (const auto& [first, last] : ranges) {
        for (int code = first; code <= last; ++code) EXPECT_TRUE(runtime.messages.text("qv-db", code)) << code;
    }
}

TEST_F(DatabaseEntries, NamesAreNormalisedAndJudged) {
    // Each name draws its own code: empty, a leading hyphen, a full stop, a leading @, a trailing
    // hyphen, a blank inside, and digits alone.
    const std::pair<const char*, int> cases[] = {{"", 15},   {"-A", 16},  {"A.B", 17}, {"@A", 21},
                                                 {"A-", 23}, {"A B", 24}, {"123", 25}};
    for (const auto& [name, code] : cases) EXPECT_EQ(code_of(names.check(name)), code) << name;

    // Leading blanks are dropped and letters raised to capitals, so the name is stored as ABC.
    // Adding the same record again returns 11, with 204 as the detail.
    DbNameRecord record{.name = "  abc", .kind = NameKind::object};
    ASSERT_EQ(call("db-name", DbNameFunction::add, record), 0);
    EXPECT_EQ(names.find(record.handle.value())->name, "ABC");
    EXPECT_EQ(call("db-name", DbNameFunction::add, record), 11);
    EXPECT_EQ(block.error_detail, 204);
}

TEST_F(DatabaseEntries, NamesAreRenamedWalkedAndRemoved) {
    const StoreHandle window = add_window("OLD");
    add_field("TAKEN");
    // The clash with TAKEN is found although the case differs, so the new name is normalised
    // before it is compared.
    EXPECT_EQ(code_of(names.rename(name_handle("OLD"), "taken")), 14);
    ASSERT_TRUE(names.rename(name_handle("OLD"), "new"));
    EXPECT_EQ(windows.read(window)->name, "NEW");

    std::vector<std::string> walked;
    // An empty record starts the walk, and handing the same record back continues it. The order of
    // the names is left open by the matcher.
    DbNameRecord record;
    while (call("db-name", DbNameFunction::next, record) == 0) walked.push_back(record.name.str());
    EXPECT_THAT(walked, UnorderedElementsAre("NEW", "TAKEN"));
    EXPECT_EQ(block.error_code, DbError::name_not_found);
    EXPECT_EQ(block.error_detail, 216);

    record = {.name = "ABSENT"};
    EXPECT_EQ(call("db-name", DbNameFunction::remove, record), 13);
    EXPECT_EQ(block.error_detail, 203);
}

TEST_F(DatabaseEntries, AWindowKeepsItsRecordTitleParentAndColour) {
    const StoreHandle main = add_window("MAIN");
    // Gives the window search a name that exists but belongs to a control: that yields 1003,
    // against 12 for a name that does not exist.
    add_button("OK");
    const StoreHandle child = *windows.add({.x = -8, .width = 640}, "CHILD", main);
    const auto red = ColorClient(library.database()).add({.value = 0xFF0000}, "RED")->record.index;
    ASSERT_TRUE(windows.put_title(child, "Orders"));
    ASSERT_TRUE(windows.set_color(child, ColorRole::background, red));

    const StoredObject read = *windows.find("CHILD");
    EXPECT_EQ(read.handle, child);
    EXPECT_EQ(read.parent, main);
    EXPECT_EQ(read.title, "Orders");
    EXPECT_EQ(read.block.x, -8);
    EXPECT_EQ(read.block.background, red);
    EXPECT_EQ(ColorClient(library.database()).read(red)->record.use_count, 1u);
    EXPECT_EQ(*windows.name_handle(child), name_handle("CHILD"));
    EXPECT_EQ(code_of(windows.find("OK")), 1003);
    EXPECT_EQ(code_of(windows.find("NOTHING")), 12);

    // Removing the parent keeps the child, which is then the one window left and has parent 0.
    ASSERT_TRUE(windows.remove(main));
    EXPECT_EQ(windows.next()->parent, 0u);
    EXPECT_EQ(code_of(windows.next(child)), 212);
}

TEST_F(DatabaseEntries, AWindowWhoseNameIsGoneHasNoNameToGive) {
    const StoreHandle window = add_window("W");
    DbNameRecord name{.name = "W"};
    ASSERT_EQ(call("db-name", DbNameFunction::remove, name), 0);

    FsiObjectBlock record;
    block = {.record_key = window, .name = "KEPT"};
    // Which code comes back is left open; what counts is that a failed call does not overwrite the
    // caller's key and name.
    EXPECT_NE(call("db-win", DbWinFunction::get_name, record), 0);
    EXPECT_EQ(block.record_key, window);
    EXPECT_EQ(block.name, "KEPT");
}

TEST_F(DatabaseEntries, AControlIsFoundByNameOnlyInItsOwnWindow) {
    add_window("ONE");
    add_control("LIST", {.kind = ControlKind::list_box, .width = 77});
    add_window("TWO");
    add_button("OK");

    // TWO was added last and is the current window, so find looks there, and slots start again at
    // 1. LIST is out of its reach, but not of find_anywhere, which leaves TWO current, as the last
    // check shows.
    EXPECT_EQ(controls.find("OK")->slot, 1u);
    EXPECT_EQ(code_of(controls.find("LIST")), 1061);
    EXPECT_EQ(code_of(controls.find("TWO")), 1061);
    EXPECT_EQ(controls.find_anywhere("LIST")->width, 77);
    EXPECT_EQ(code_of(controls.find_anywhere("ONE")), 1061);
    EXPECT_THAT(control_names(), ElementsAre("OK"));
}

TEST_F(DatabaseEntries, OnlyTheDatabasesKindsOfControlAreStored) {
    add_window("W");
    const StoreHandle button = add_button("OK");
    // The kinds sit on both sides of the limits: 1, 3, 14 and 254 are accepted, 0, 2, 15 and 255
    // are not, whether added or updated.
    const std::pair<std::uint16_t, int> cases[] = {{0, 400}, {1, 0},    {2, 400}, {3, 0},
                                                   {14, 0},  {15, 400}, {254, 0}, {255, 400}};
    for (const auto& [kind, code] : cases) {
        ControlRecord record{.kind = ControlKind{kind}};
        // A separate name for each kind keeps a duplicate name from being the reason for a
        // refusal.
        block = {.name = "KIND" + std::to_string(kind)};
        EXPECT_EQ(call("db-gadg", DbGadgFunction::add, record), code) << kind;
        block = {.record_key = button, .name = "OK"};
        EXPECT_EQ(call("db-gadg", DbGadgFunction::update, record), code) << kind;
    }
    // OK and the four kinds accepted make five controls. OK itself ends up with kind 254, the last
    // update that was let through.
    EXPECT_EQ(controls.all()->size(), 5u);
    EXPECT_EQ(controls.read(button)->record.kind, ControlKind::group_field);
}

TEST_F(DatabaseEntries, ReadingAControlAnywhereAlwaysBalancesTheStack) {
    add_window("W");
    add_button("OK");
    ASSERT_TRUE(screenset.save(directory / "a.gs"));
    // A push left behind by one of the twelve searches would still be on the stack at the pop
    // below.
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(controls.find_anywhere("OK"));
    EXPECT_EQ(store.pop_object().error(), FsiStatus::stack_empty);

    while (store.push_object()) continue;
    // With the stack filled up, the search has no room to save the current object: it gives 234,
    // and the width of 5 shows that the record was not overwritten.
    ControlRecord record{.width = 5};
    block.name = "OK";
    EXPECT_EQ(call("db-gadg", DbGadgFunction::read_anywhere, record), 234);
    EXPECT_EQ(record.width, 5);
}

// The window is added before a test body runs. The items are one at level 0 and three below it, of
// which the separator has neither text nor name.
struct Menus : DatabaseEntries {
    StoreHandle window = add_window("W");
    std::vector<MenuItem> items{{0, "~File", "FILE"},
                                {1, "~Open", "OPEN", "Ctrl+O"},
                                {.level = 1, .flags = MenuItemFlag::separator},
                                {1, "E~xit", "EXIT"}};
};

TEST_F(Menus, EachWindowHasItsOwnItemNames) {
    const StoreHandle other = add_window("OTHER");
    put_menus(window, items);
    // The same names may occur in two windows, since each window's names get handles of their own;
    // a rename or removal in one has no effect on the other.
    put_menus(other, items);
    EXPECT_EQ(*menus.items(window), items);
    EXPECT_NE(*menus.find_name(window, "OPEN"), *menus.find_name(other, "OPEN"));

    ASSERT_TRUE(menus.rename(window, *menus.find_name(window, "OPEN"), "load"));
    ASSERT_TRUE(menus.remove_name(other, "EXIT"));
    EXPECT_TRUE(menus.find_name(window, "LOAD"));
    EXPECT_TRUE(menus.find_name(window, "EXIT"));
    EXPECT_EQ(code_of(menus.find_name(other, "LOAD")), 12);
    EXPECT_EQ(code_of(menus.find_name(other, "EXIT")), 12);
}

TEST_F(Menus, RemovingThemGoesOnPastAMissingName) {
    DependencyClient dependencies(library.database());
    put_menus(window, items);
    ASSERT_TRUE(dependencies.add(name_handle("W"), {.dependency_class = DependencyClass::action_bar, .first = window}));
    // With OPEN's name gone, the removal meets an error on its way. It still removes FILE and
    // EXIT, empties the list and drops the dependency, and then reports 203.
    ASSERT_TRUE(menus.remove_name(window, "OPEN"));

    EXPECT_EQ(code_of(menus.remove(window)), 203);
    EXPECT_FALSE(menus.find_name(window, "FILE"));
    EXPECT_FALSE(menus.find_name(window, "EXIT"));
    EXPECT_THAT(*menus.items(window), IsEmpty());
    EXPECT_THAT(*dependencies.list(name_handle("W")), IsEmpty());

    DbAbarRecord record{.window = window};
    // The block is emptied, so the W found in it afterwards was put there by the call, which
    // succeeds although no menu is left.
    block = {};
    EXPECT_EQ(call("db-abar", DbAbarFunction::remove, record), 0);
    EXPECT_EQ(block.name, "W");
}

TEST_F(Menus, TheListOfNamesStopsAtOneThatIsTooLong) {
    ByteBuffer data = from_hex("01 00 00 00 08 00 03");
    // Lengths 10 and 30 are listed; 31 is over the limit and ends the list. In the heap, after one
    // leading byte, a name fills 30 places: 10 N's with 20 blanks, then 30 N's.
    for (const std::uint8_t length : {10, 30, 31}) {
        append_record(data, MenuNameHead{.length = length});
        data.insert(data.end(), length, 'N');
    }
    ASSERT_EQ(store.put_object_blob(window, data), FsiStatus::ok);

    const ScopedHeap heap(runtime.heaps);
    DbAbarRecord record{.window = window, .heap = heap.id()};
    EXPECT_EQ(call("db-abar", DbAbarFunction::list_items, record), 0);
    EXPECT_EQ(record.item_count, 2);
    EXPECT_EQ(record.heap, heap.id());
    EXPECT_EQ(as_text(heap->contents().subspan(1)), std::string(10, 'N') + std::string(20, ' ') + std::string(30, 'N'));
    // The client refuses the very data that the raw call lists in part.
    EXPECT_EQ(code_of(menus.items(window)), 32);

    // Data that cannot be read is not reported, and lists nothing.
    record.window = 7777;
    block.error_detail = 0;
    EXPECT_EQ(call("db-abar", DbAbarFunction::list_items, record), 0);
    EXPECT_EQ(record.item_count, 0);
    EXPECT_EQ(block.error_detail, 0);
}

TEST_F(DatabaseEntries, ADependencyAddedByNameReportsTheNameOnlyWhenItIsAdded) {
    const ScopedHeap heap(runtime.heaps);
    const StoreHandle window = add_window("W");
    add_field("F");
    const StoreHandle field_name = name_handle("F");
    // Assigning the whole block sets the key to 0 and the count to 5, so that a failed call can be
    // seen to leave both alone.
    const auto by_name = [&](const char* name) {
        block = {.result_count = 5};
        block.name = name;
    };

    DbDpndRecord no_such_field{.dependency_class = DependencyClass::field, .second = 77};
    by_name("F");
    EXPECT_EQ(call("db-dpnd", DbDpndFunction::add, no_such_field), 216);
    EXPECT_EQ(block.record_key, 0u) << "a failed call leaves the key as it came";
    EXPECT_EQ(block.result_count, 5);
    by_name("NONE");
    EXPECT_EQ(call("db-dpnd", DbDpndFunction::add, no_such_field), 12);
    EXPECT_EQ(block.error_detail, 203);
    EXPECT_EQ(block.record_key, 0u);

    DbDpndRecord on_window{.dependency_class = DependencyClass::object, .sub = 7, .second = window};
    by_name("F");
    EXPECT_EQ(call("db-dpnd", DbDpndFunction::add, on_window), 0);
    EXPECT_EQ(block.record_key, field_name);
    // A different sub byte makes a second entry, as the count of 2 below shows, although removal
    // ignores that byte.
    on_window.sub = 8;
    EXPECT_EQ(call("db-dpnd", DbDpndFunction::add, on_window), 0);

    by_name("F");
    block.index = heap.id();
    EXPECT_EQ(call("db-dpnd", DbDpndFunction::list, on_window), 0);
    EXPECT_EQ(block.result_count, 2);
    by_name("F");
    EXPECT_EQ(call("db-dpnd", DbDpndFunction::remove, on_window), 0) << "the sub byte does not count";
    EXPECT_EQ(call("db-dpnd", DbDpndFunction::release_all, on_window), 0);
    EXPECT_EQ(call("db-dpnd", DbDpndFunction::remove, on_window), 228);
    block.index = heap.id();
    EXPECT_EQ(call("db-dpnd", DbDpndFunction::list, on_window), 0);
    EXPECT_EQ(block.result_count, 0);
}

TEST_F(DatabaseEntries, BlobsAndFontsPassThroughToTheStore) {
    BlobClient blobs(library.database());
    // Writing nothing gives handle 0 rather than a new blob.
    EXPECT_EQ(*blobs.write(0, {}), 0u);
    EXPECT_EQ(as_text(*blobs.read(*blobs.write(0, as_bytes("items")))), "items");

    FontClient fonts(library.database());
    // The first font added gets index 3, although the list then holds just this one. It is looked
    // up by style name, not by face.
    EXPECT_EQ(fonts.add({.point_size = 12, .style_name = "TITLE"}, "Serif")->record.index, 3);
    EXPECT_EQ(fonts.find("TITLE")->face, "Serif");
    EXPECT_EQ(fonts.all()->size(), 1u);
    EXPECT_EQ(code_of(fonts.read(9)), 229);
}

TEST_F(DatabaseEntries, AFontChangesOnlyWhenTheMapperSaysSo) {
    // Without a mapper program the call succeeds and changes nothing; once qvfntmap is registered,
    // its handler alters the record in place.
    DbFontRecord record{.point_size = 10};
    EXPECT_EQ(call("db-font", DbFontFunction::map, record), 0);
    EXPECT_EQ(record.point_size, 10);

    runtime.programs.add("qvfntmap", entry([](FontMapRequest&, Bytes, DbFontRecord& font) { font.point_size = 11; }));
    EXPECT_EQ(call("db-font", DbFontFunction::map, record), 0);
    EXPECT_EQ(record.point_size, 11);
}

TEST_F(DatabaseEntries, HeapCopyMovesAnyLengthAndReportsAFailedWrite) {
    const ScopedHeap from(runtime.heaps);
    const ScopedHeap to(runtime.heaps);
    ByteBuffer bytes(1300);
    // Counting up to 250 and starting again keeps the pattern out of step with blocks of 256
    // bytes, so a piece copied to the wrong place would show.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
    ASSERT_TRUE(from->write(2, bytes));

    // The length travels big-endian, the other numbers in native order. Status starts at 99, which
    // no expected outcome has, so the result must come from the program.
    const auto copy = [&](Native<HeapId> target, BigEndian<std::uint32_t> length) {
        Native<HeapId> source = from.id();
        Native<std::uint32_t> from_offset = 2, to_offset = 0, status = 99;
        runtime.programs.call("hpcopy", {bytes_of(source), bytes_of(target), bytes_of(from_offset), bytes_of(to_offset),
                                         bytes_of(length), bytes_of(status)});
        return status.value();
    };
    // Copying nothing gives status 1, and a target that is no heap gives 3.
    EXPECT_EQ(copy(to.id(), 0), 1u);
    EXPECT_EQ(copy(to.id(), 1300), 0u);
    EXPECT_EQ(hex(to->contents()), hex(bytes));
    EXPECT_EQ(copy(HeapId::none, 1300), 3u);
}

}  // namespace
}  // namespace qv::test
