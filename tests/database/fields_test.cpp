/*
 * Fields and groups are defined, renamed, regrouped and removed here, and the validations stored
 * with them are ordered, saved and read back. Calls go partly through typed clients and partly by
 * entry name with the control block, whose key picks the record and whose result count can give
 * the length of its data. Validations sit in a blob whose handle is kept in the field's data, so a
 * test can inspect that blob or plant one directly. Removing a field also reaches its users: bound
 * controls, list columns and a callback program.
 */
#include <gmock/gmock.h>

#include "database/client/dependency_client.h"
#include "database/client/validation_client.h"
#include "interfaces/fsi_notify.h"
#include "support/hex.h"
#include "support/test_screenset.h"

namespace qv::test {
namespace {

using namespace ::testing;
using enum FieldType;

struct DataBlock : Test, TestScreenset {};

TEST_F(DataBlock, DefinitionsAreChecked) {
    // Size and decimals are judged by type: numeric passes with 9 and 9 but gives 108 with 10 and
    // 9, alphanumeric is refused with decimals, and a group may have size 0 where an alphabetic
    // field may not.
    const std::pair<DbPmfaRecord, int> cases[] = {
        {{numeric, 9, 9}, 0},   {{numeric, 10, 9}, 108},    {{signed_numeric, 1, 10}, 109},
        {{binary, 3}, 112},     {{native_binary, 16}, 112}, {{alphanumeric, 5, 2}, 111},
        {{alphabetic, 0}, 115}, {{FieldType{7}, 1}, 104},   {{group, 0}, 0},
    };
    for (const auto& [record, code] : cases)
        EXPECT_EQ(code_of(fields.check(record, "A")), code) << hex(bytes_of(record));
    // The result is the name in its normalised form, without the leading blank and in capitals.
    EXPECT_EQ(*fields.check({binary, 8}, " total"), "TOTAL");
    EXPECT_EQ(code_of(fields.check({binary, 8}, "")), 15);
}

TEST_F(DataBlock, TypesAreStoredUnderTheStoresOwnNumbers) {
    for (const auto& [type, stored] : {std::pair{alphanumeric, 2}, {alphabetic, 1}, {signed_numeric, 131}}) {
        const StoreHandle field = add_field("F" + std::to_string(stored), type);
        EXPECT_EQ(store.field(field)->key.field().type_code, stored);
        EXPECT_EQ(fields.read(field)->record.type, type);
    }
    // Code 130 is put in past the client and matches none of its types, so reading the field gives
    // 104.
    EXPECT_EQ(code_of(fields.read(*store.add_field(FsiFieldKey::of(FieldDefinition{130, 1}), "ODD"))), 104);
    EXPECT_EQ(code_of(fields.add({numeric, 1}, "F2")), 117);
}

TEST_F(DataBlock, ANameIsItsThirtyCharactersWhateverABlockHeldAfterThem) {
    // Leaves four stale bytes behind the thirty characters of the name, as a block used before
    // might hold. If they counted, the later lookups by the plain name would fail.
    const auto reused = [&](std::string_view name) {
        block.name = name;
        copy_padded(as_bytes("LEFT"), bytes_of(block.name).subspan(30));
    };
    DbPmfaRecord field{numeric, 3};
    reused("TOTAL");
    ASSERT_EQ(call("db-pmfa", DbPmfaFunction::add_field, field), 0);
    EXPECT_EQ(block.name, DbName("TOTAL"));
    const StoreHandle total = block.record_key;
    DbPmfaRecord rows{group, 2};
    reused("ROWS");
    ASSERT_EQ(call("db-pmfa", DbPmfaFunction::add_group, rows), 0);
    const StoreHandle group = block.record_key;
    EXPECT_EQ(fields.find("TOTAL")->handle, total);
    EXPECT_EQ(fields.find("ROWS")->handle, group);

    // An update takes the new name from the block and keeps the handle. The key is set each time,
    // since the block still holds the one from the call before.
    block.record_key = total;
    reused("SUM");
    ASSERT_EQ(call("db-pmfa", DbPmfaFunction::update_field, field), 0);
    block.record_key = group;
    reused("LINES");
    ASSERT_EQ(call("db-pmfa", DbPmfaFunction::update_group, rows), 0);
    EXPECT_EQ(fields.find("SUM")->handle, total);
    EXPECT_EQ(fields.find("LINES")->handle, group);
}

TEST_F(DataBlock, AWindowsNameIsNoField) {
    add_field("FIRST");
    // W is a known name, but not of a field, so it gives 12, in the client as well as for a
    // validation stored by name.
    add_window("W");
    EXPECT_EQ(code_of(fields.find("W")), 12);
    DbPvaRecord check{.head = {.kind = ValidationKind::marker}};
    block.name = "W";
    EXPECT_EQ(call("db-pva", DbPvaFunction::store, check), 12);
}

TEST_F(DataBlock, GroupsTakeInAndReleaseTheirNeighbours) {
    // A group given size 0 is stored with size 1. ROWS is the first field, so there is nothing
    // before it to take in, which gives 103 at the end.
    const StoreHandle rows = add_field("ROWS", group, 0);
    const StoreHandle after = add_field("AFTER");
    EXPECT_EQ(fields.read(rows)->record.size, 1);
    ASSERT_TRUE(fields.regroup(DbPmfaFunction::take_in_next, rows));
    EXPECT_EQ(fields.read(after)->parent, rows);
    ASSERT_TRUE(fields.regroup(DbPmfaFunction::release_last_member, rows));
    EXPECT_EQ(fields.read(after)->parent, 0u);
    EXPECT_EQ(code_of(fields.regroup(DbPmfaFunction::take_in_previous, rows)), 103);
}

TEST_F(DataBlock, ADataOnlyRecordIsLimitedAndKeepsItsGroup) {
    const StoreHandle rows = add_field("ROWS", group, 2);
    DbPmfaRecord record;
    Text<256> data = "note";
    // The result count is the length of the data here: 129 is one too many, 128 is accepted.
    block = {.second_key = rows, .result_count = 129};
    EXPECT_EQ(call("db-pmfa", DbPmfaFunction::add_data, record, data), 1802);
    block.result_count = 128;
    ASSERT_EQ(call("db-pmfa", DbPmfaFunction::add_data, record, data), 0);

    // The old key is read before the block is replaced. The new block names no group, yet the
    // record stays in ROWS, and the count of 2 cuts note down to no.
    block = {.record_key = block.record_key, .result_count = 2};
    ASSERT_EQ(call("db-pmfa", DbPmfaFunction::update_data, record, data), 0);
    const MasterField read = fields.all()->back();
    EXPECT_EQ(as_text(read.data), "no");
    EXPECT_EQ(read.parent, rows);
}

TEST_F(DataBlock, AnUpdateChangesOnlyTheKindOfRecordItIsFor) {
    const StoreHandle rows = add_field("ROWS", group, 2);
    const StoreHandle total = add_field("TOTAL", numeric, 5);
    DbPmfaRecord note;
    Text<256> data = "note";
    block = {.result_count = 4};
    ASSERT_EQ(call("db-pmfa", DbPmfaFunction::add_data, note, data), 0);
    const StoreHandle noted = block.record_key;
    // Renders name, the record's first four bytes and data as text, so that one comparison shows
    // whether a refused update changed them.
    const auto described = [&] {
        std::vector<std::string> records;
        for (const MasterField& field : *fields.all())
            records.push_back(field.name.str() + ' ' + hex(bytes_of(field.record).first(4)) + ' ' + hex(field.data));
        return records;
    };
    const auto before = described();

    // Each update is tried on the two kinds of record that are not its own: update_field gives
    // 103, update_group 1049.
    const struct {
        DbPmfaFunction function;
        StoreHandle key;
        DbPmfaRecord record;
        int code;
    } cases[] = {
        {DbPmfaFunction::update_field, rows, {alphanumeric, 10}, 103},
        {DbPmfaFunction::update_field, noted, {alphanumeric, 10}, 103},
        {DbPmfaFunction::update_group, total, {group, 3}, 1049},
        {DbPmfaFunction::update_group, noted, {group, 3}, 1049},
    };
    for (auto [function, key, record, code] : cases) {
        block = {.record_key = key, .name = "KEPT"};
        EXPECT_EQ(call("db-pmfa", function, record, data), code) << key;
    }
    EXPECT_EQ(described(), before);
    EXPECT_TRUE(fields.find("TOTAL"));
}

// Sets up a field F that is used four times: by ENTRY, by two of the list's three columns and by a
// dialog table. The members below are initialised before the constructor's body runs and in the
// order declared, so the fields exist and W is current when the controls are added. The callback
// notes the reason and answers with whatever callback_result holds at that time.
struct BoundFields : DataBlock {
    BoundFields() {
        add_control("ENTRY", {.kind = ControlKind::entry_field, .bound_field = name_handle("F")});
        add_list_with_columns("LIST", "ROWS", {"F", "OTHER", "F"});
        add_button("LAST");
        runtime.programs.add("qvdbdpnd", entry([this](FsiNotify& notify) {
                                 reasons.push_back(notify.reason);
                                 notify.result = callback_result;
                             }));
        EXPECT_TRUE(
            DependencyClient(library.database()).add(name_handle("F"), {DependencyClass::dialog_table, 4, window}));
    }

    StoreHandle rows = add_field("ROWS", group, 3);
    StoreHandle field = add_field("F", alphanumeric, 5, rows);
    StoreHandle other = add_field("OTHER", alphanumeric, 5, rows);
    StoreHandle window = add_window("W");
    std::vector<NotifyReason> reasons;
    std::uint8_t callback_result = 0;
};

TEST_F(BoundFields, RemovingAFieldDeletesExactlyItsColumns) {
    // Another window is made current, so the columns have to be deleted in one that is not.
    // CURRENT must still be selected afterwards, which the empty list of names shows.
    add_window("CURRENT");
    DbPmfaRecord record;
    // The key says F and the name says OTHER; F is what goes, so the key decides.
    block = {.record_key = field, .name = "OTHER"};
    ASSERT_EQ(call("db-pmfa", DbPmfaFunction::remove, record), 0);
    EXPECT_EQ(block.result_count, 4);
    EXPECT_THAT(reasons, ElementsAre(NotifyReason::name_released));
    EXPECT_THAT(control_names(), IsEmpty());

    ASSERT_TRUE(windows.select(window));
    // ENTRY remains and just loses its field, while the two columns of F are gone and the one for
    // OTHER stays.
    EXPECT_THAT(control_names(), ElementsAre("ENTRY", "", "LIST", "", "LAST"));
    EXPECT_EQ(controls.find("ENTRY")->record.bound_field, 0u);
    EXPECT_EQ(controls.next(0, ControlKind::group_field)->record.bound_field, name_handle("OTHER"));
}

TEST_F(BoundFields, TheCallbacksRefusalIsTheResult) {
    callback_result = 17;
    EXPECT_EQ(code_of(fields.remove(field)), 17);
}

TEST_F(BoundFields, AFieldStaysWhenItsColumnsCannotBeReached) {
    while (store.push_object()) continue;
    // Reaching the columns needs room on the object stack, which the loop has used up. The failure
    // comes before F is removed.
    EXPECT_EQ(code_of(fields.remove(field)), 234);
    EXPECT_TRUE(fields.find("F"));
}

TEST_F(BoundFields, AGroupStaysWhileItsMembersAreUsed) {
    EXPECT_EQ(code_of(fields.remove(rows)), 118);
    // With a star put before both members' names the group may go. The members themselves stay, no
    // longer in a group.
    for (const StoreHandle member : {field, other}) {
        MasterField starred = *fields.read(member);
        starred.name = '*' + starred.name.str();
        ASSERT_TRUE(fields.update(starred));
    }
    EXPECT_TRUE(fields.remove(rows));
    EXPECT_EQ(fields.read(field)->parent, 0u);
}

struct Validations : DataBlock {
    using Range = std::pair<std::int64_t, std::int64_t>;

    /// A pair of equal numbers stands for a single value.
    static DbPvaRecord table_of(const std::vector<Range>& ranges) {
        // Numbers go in as big-endian 64-bit values at the start of their slots. A single value
        // leaves its last slot at 0, and the head's count doubles as the index of the next free
        // entry.
        DbPvaRecord record{.head = {.kind = ValidationKind::values}};
        for (const auto& [first, last] : ranges) {
            ValueTableEntry& entry = record.values[record.head.value_count];
            entry.kind = first == last ? ValueTableEntry::Kind::single : ValueTableEntry::Kind::range;
            EXPECT_TRUE(put(entry.first, 0, BigEndian<std::int64_t>(first)));
            EXPECT_TRUE(put(entry.last, 0, BigEndian<std::int64_t>(first == last ? 0 : last)));
            record.head.value_count += 1;
        }
        return record;
    }

    // The handle of the validation blob lies at offset 1 of the field's data, so a validation must
    // have been stored or attached first.
    StoreHandle blob_handle() { return load_padded<RecordHandle>(*store.field_data(field), 1); }
    // Plants a blob as it is, past the validation client, which is how damaged and older formats
    // get into the store.
    void attach(const ByteBuffer& blob) {
        const VariableData data{.blobs = {*store.write_blob(0, blob)}};
        ASSERT_EQ(store.put_field_data(field, data.encode()), FsiStatus::ok);
    }

    ValidationClient checks{library.database()};
    StoreHandle field = add_field("AMOUNT", signed_numeric, 5);
};

TEST_F(Validations, ValuesArePutInOrder) {
    // In the first case 0 is dropped, 1-3 and 3-7 share the 3 and become 1-7, which takes in 2 and
    // 5, and 9 stays apart. In the second the repeated 4 merges, 6 joins 6-8, and -1 sorts first
    // as a signed number. A lone 0 leaves an empty table.
    const std::pair<std::vector<Range>, std::vector<Range>> cases[] = {
        {{{5, 5}, {1, 3}, {2, 2}, {3, 7}, {9, 9}, {0, 0}}, {{1, 7}, {9, 9}}},
        {{{4, 4}, {4, 4}, {6, 6}, {6, 8}, {-1, -1}}, {{-1, -1}, {4, 4}, {6, 8}}},
        {{{0, 0}}, {}},
    };
    for (const auto& [given, expected] : cases) {
        const DbPvaRecord ordered = *checks.ordered(field, table_of(given));
        EXPECT_EQ(ordered.head.value_count, expected.size());
        EXPECT_EQ(hex(ordered.data()), hex(table_of(expected).data()));
    }
}

TEST_F(Validations, CharacterValuesCompareAsBytesAndBlanksAreEmpty) {
    DbPvaRecord record = table_of({{1, 1}, {1, 1}, {1, 1}});
    copy_padded(as_bytes("\xE4"), record.values[0].first, ' ');
    copy_padded({}, record.values[1].first, ' ');
    copy_padded(as_bytes("Z"), record.values[2].first, ' ');

    const DbPvaRecord ordered = *checks.ordered(add_field("CODE"), record);
    // The blank entry is dropped. Z is 5A and comes before E4, which needs an unsigned comparison:
    // as a signed byte E4 would be negative and go first. The entry freed at the end holds blanks
    // throughout, not zeros.
    EXPECT_EQ(ordered.head.value_count, 2);
    EXPECT_EQ(ordered.values[0].first[0], 'Z');
    EXPECT_THAT(bytes_of(ordered.values[2]), Each(' '));
}

TEST_F(Validations, AllFiveKindsWithAFullTableSurviveASave) {
    // Thirty entries fill the table. The same record is stored under each kind in turn, with just
    // the kind in its head changed.
    DbPvaRecord record = table_of(std::vector<Range>(30, {1, 2}));
    for (const std::uint8_t kind : {1, 2, 3, 4, 7}) {
        record.head.kind = ValidationKind{kind};
        ASSERT_TRUE(checks.store(field, record)) << int{kind};
    }
    EXPECT_EQ(store.blob(blob_handle())->size(), 1590u);
    ASSERT_TRUE(screenset.save(directory / "a.gs"));
    ASSERT_TRUE(screenset.load(directory / "a.gs"));

    const MasterField read = *fields.find("AMOUNT");
    // 1F has five bits set, as many as there are kinds stored.
    EXPECT_EQ(hex(bytes_of(read.record).first(6)), "05 00 05 00 01 1F");
    DbPvaRecord again{.head = {.kind = ValidationKind::values}};
    EXPECT_EQ(call("db-pva", DbPvaFunction::read_again, again), 0);
    EXPECT_EQ(hex(again.data()), hex(record.data()));
    EXPECT_EQ(checks.read(read.handle, ValidationKind::pattern)->data()[38], ' ');
}

TEST_F(Validations, RemovingKindsLeavesOnlyZerosBehind) {
    EXPECT_EQ(code_of(checks.remove(field, ValidationKind::all)), 1102);
    ASSERT_TRUE(checks.store(field, table_of({{1, 2}})));
    ASSERT_TRUE(checks.store(field, {.head = {.kind = ValidationKind::marker}}));
    // Storing a table without values removes that kind, so reading it afterwards gives 1104.
    ASSERT_TRUE(checks.store(field, table_of({})));
    EXPECT_EQ(code_of(checks.read(field, ValidationKind::values)), 1104);

    ASSERT_TRUE(checks.remove(field, ValidationKind::all));
    // The blob is cleared, not given up: it has 1,590 bytes, as much as five kinds with a full
    // table take, all zero save the 3 in front.
    ByteBuffer expected(1590);
    expected[0] = 3;
    EXPECT_EQ(*store.blob(blob_handle()), expected);
    EXPECT_EQ(fields.read(field)->record.has_validation, 0);
    EXPECT_TRUE(checks.read(field, ValidationKind::nothing));
}

TEST_F(Validations, BadRequestsAreRefused) {
    DbPvaRecord too_many = table_of({});
    // One over the limit of 30, which both storing and ordering refuse.
    too_many.head.value_count = 31;
    EXPECT_EQ(code_of(checks.store(field, too_many)), 1109);
    EXPECT_EQ(code_of(checks.ordered(field, too_many)), 1109);
    EXPECT_EQ(code_of(checks.store(field, {.head = {.kind = ValidationKind::all}})), 1103);
    EXPECT_EQ(code_of(checks.store(add_field("ROWS", group), table_of({{1, 2}}))), 1105);
    EXPECT_EQ(store.field_data(field).error(), FsiStatus::no_data);
}

TEST_F(Validations, DamagedBlobsAreRefused) {
    // A head of 16 bytes and the first 7 of a table's 9; the count that a case adds completes
    // them. An entry takes 41 bytes, so one value with 40 is cut short, and 31 values are too many
    // even with 31 x 41 bytes present.
    const std::string table_head = "03 00 00 00 01 00 " + hex(ByteBuffer(10)) + " 00 00 02 00 00 00 00 ";
    const std::pair<std::string, int> cases[] = {
        {table_head + "01 00 " + hex(ByteBuffer(40)), 1107},
        {table_head + "1F 00 " + hex(ByteBuffer(31 * 41)), 1107},
        {"01 02 00 00", 1108},
    };
    for (const auto& [blob, code] : cases) {
        attach(from_hex(blob));
        EXPECT_EQ(code_of(checks.read(field, ValidationKind::values)), code);
    }
}

TEST_F(Validations, TheOlderFormatIsReadAndRewritten) {
    // The older head starts with 01 and has 13 bytes, against 03 and 16 bytes in the current
    // format. The whole record is appended behind it, unused entries included.
    ByteBuffer old = from_hex("01 00 00 01 00 00 01 00 00 00 00 00 00");
    append_record(old, table_of({{1, 2}}));
    attach(old);
    EXPECT_EQ(fields.read(field)->record.validation_kinds.bits(), 3);

    // Storing one more kind rewrites the blob in the current format. Its size becomes 16 + 9 + 10
    // + 9 + 41 = 85, the table being cut to its head of 9 bytes and its one entry of 41.
    ASSERT_TRUE(checks.store(field, {.head = {.kind = ValidationKind::selector}}));
    const ByteBuffer rewritten = *store.blob(blob_handle());
    EXPECT_EQ(hex(ConstBytes(rewritten).first(6)), "03 01 00 01 01 00");
    EXPECT_EQ(rewritten.size(), 16u + 9 + 10 + 9 + 41);
}

}  // namespace
}  // namespace qv::test
