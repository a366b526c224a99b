/*
 * Exercises the tree of fields, groups and data-only records, which is kept as one ordered run
 * with nested groups. Additions, moves and deletions have to keep three things in agreement: the
 * order, the bounds of each group and the level stored with it. The tests compare a printed form,
 * in which G.A is a member A directly inside G, and read levels from a saved file. Others cover
 * reuse of handles, and the notices by which dependents learn of a change or refuse a deletion.
 */
#include "store_fixture.h"

namespace qv::test {
namespace {

struct StoredFields : StoreTest {
    /// "T G G.A G.H H.B Z", in which H ends G.
    StoredFields() {
        // Each record goes to the end of its parent. B therefore ends both H and G, and an
        // insertion behind it must settle which group it belongs to.
        field("T");
        field("A", group("G"));
        field("B", group("H", owner("G")));
        field("Z");
    }

    FsiStatus enclose(const char* first, const char* last) {
        return store.add_group(group_key, "N", owner(first), owner(last)).error();
    }

    /// The level byte of the group's record, as the file has it.
    int saved_level(const char* name) {
        save();
        // Handles count from 1, so handle 1 reads byte 128 + 155 + 0 + 3 = 286. Saving first
        // brings the file up to date with the tree.
        return saved_file().at(128 + 155 + owner(name) - 1 + 3);
    }

    const std::string at_first = "T G G.A G.H H.B Z";
};

TEST_F(StoredFields, NewRecordsStayInsideAGroupThatEndsItsParent) {
    field("C", owner("H"));
    group("I", owner("H"));
    (void)store.add_field(field_key, "D", owner("A"));
    (void)store.add_field(field_key, "E", owner("H"), owner("G"));
    (void)store.add_group(group_key, "J", owner("B"));
    EXPECT_EQ(fields(), "T G G.D G.A G.E G.H H.J H.B H.C H.I Z");
    EXPECT_EQ(saved_level("I"), 3);
}

TEST_F(StoredFields, RefusedAdditionsLeaveTheTreeAlone) {
    EXPECT_EQ(store.add_field(field_key, "A").error(), FsiStatus::duplicate_name);
    EXPECT_EQ(store.add_field(field_key, "N", 0, owner("A")).error(), FsiStatus::not_group);
    // Position and parent must agree. B belongs to H and not directly to G, and Z lies outside H
    // even though it comes right after it.
    EXPECT_EQ(store.add_field(field_key, "N", owner("B"), owner("G")).error(), FsiStatus::not_movable);
    EXPECT_EQ(store.add_field(field_key, "N", owner("Z"), owner("H")).error(), FsiStatus::not_movable);
    EXPECT_EQ(store.add_group({}, "N").error(), FsiStatus::no_number);
    // A new group may not cut through an old one: A is inside G and Z outside, and T to A would
    // take only part of G. Z to T runs backwards.
    EXPECT_EQ(enclose("A", "Z"), FsiStatus::not_movable);
    EXPECT_EQ(enclose("T", "A"), FsiStatus::not_movable);
    EXPECT_EQ(enclose("Z", "T"), FsiStatus::not_movable);
    EXPECT_EQ(fields(), at_first);

    const StoreHandle remark = *store.add_data_record(as_bytes("remark"));
    // A run made up of a data-only record gives a group nothing to enclose.
    EXPECT_EQ(store.add_group(group_key, "N", remark, remark).error(), FsiStatus::nothing_to_move);
}

TEST_F(StoredFields, EnclosingAndDeletingAGroupKeepTheLevelsRight) {
    // B ends H and G, so the run from T to B contains both groups whole, and each sinks one level.
    ASSERT_EQ(enclose("T", "B"), ok);
    EXPECT_EQ(fields(), "N N.T N.G G.A G.H H.B Z");
    EXPECT_EQ(saved_level("H"), 3);

    // Deleting a group keeps its members. A and H pass to N, and H rises from level 3 to 2.
    store.delete_field(owner("G"));
    EXPECT_EQ(fields(), "N N.T N.A N.H H.B Z");
    EXPECT_EQ(saved_level("H"), 2);
    EXPECT_FALSE(exists("G"));
}

TEST_F(StoredFields, GroupsNestSixteenDeepAtMost) {
    StoreHandle deepest = owner("H");
    // H is at level 2, so the loop adds levels 3 to 16 and reaches the limit.
    for (int level = 3; level <= 16; ++level) deepest = group(("L" + std::to_string(level)).c_str(), deepest);
    EXPECT_EQ(store.add_group(group_key, "N", 0, deepest).error(), FsiStatus::too_deep);
    EXPECT_EQ(store.add_group(group_key, "N", field("LEAF", deepest)).error(), FsiStatus::too_deep);
    // The depth of everything inside counts, not just that of G: one more level above it would
    // push the deepest group to 17. Moving G under OTHER does the same.
    EXPECT_EQ(enclose("G", "G"), FsiStatus::too_deep);
    EXPECT_EQ(store.update_field(owner("G"), group_key, {}, group("OTHER")), FsiStatus::too_deep);
}

TEST_F(StoredFields, MovesShiftTheBoundsOfAGroup) {
    // Only the head of the group moves up, so it passes T and takes it in while its end stays put.
    EXPECT_EQ(store.move_field_up(owner("G")), ok);
    EXPECT_EQ(fields(), "G G.T G.A G.H H.B Z");
    // H takes in the record after it. Since H ends G, the end of G has to move along with it, or Z
    // would be in H but outside G.
    EXPECT_EQ(store.indent_field(owner("H")), ok);
    EXPECT_EQ(fields(), "G G.T G.A G.H H.B H.Z");
    // Each call gives up one last member of one group. H releases Z to G first, then G releases it
    // to the top.
    EXPECT_EQ(store.outdent_field(owner("H")), ok);
    EXPECT_EQ(store.outdent_field(owner("G")), ok);
    EXPECT_EQ(store.move_field_down(owner("G")), ok);
    EXPECT_EQ(fields(), at_first);
    EXPECT_EQ(store.outdent_field(owner("H")), ok);
    EXPECT_EQ(fields(), "T G G.A G.H G.B Z");
}

TEST_F(StoredFields, MovesThatWouldBreakTheTreeAreRefused) {
    field("Y");
    // At the edge the answer is end: T has nothing above it and Y nothing below. Both are plain
    // fields and get not_movable in the other direction.
    EXPECT_EQ(store.move_field_up(owner("T")), FsiStatus::end);
    EXPECT_EQ(store.move_field_up(owner("Y")), FsiStatus::not_movable);
    EXPECT_EQ(store.move_field_up(owner("H")), FsiStatus::not_movable);
    EXPECT_EQ(store.indent_field(owner("Z")), FsiStatus::not_movable);
    // The last member of G is a group, which can't be given up this way.
    EXPECT_EQ(store.outdent_field(owner("G")), FsiStatus::not_movable);
    EXPECT_EQ(store.move_field_down(owner("T")), FsiStatus::not_movable);
    EXPECT_EQ(store.move_field_down(owner("Y")), FsiStatus::end);
    // H lies inside G, so G would become its own ancestor.
    EXPECT_EQ(store.update_field(owner("G"), group_key, {}, owner("H")), FsiStatus::not_group);
    EXPECT_EQ(fields(), at_first + " Y");
}

TEST_F(StoredFields, OnlyTheLastRecordOfTheHeapGivesItsHandleBack) {
    const StoreHandle last = owner("Z");
    store.delete_field(owner("T"));
    store.delete_field(last);
    // Z was last, so Y gets its handle. The place freed by T is not reused, and X goes 38 further
    // on.
    EXPECT_EQ(field("Y"), last);
    EXPECT_EQ(field("X"), last + 38);
}

TEST_F(StoredFields, AReadOfADeletedRecordEndsAndGivesItsMarkedType) {
    const StoreHandle field_t = owner("T");
    const StoreHandle group_g = owner("G");
    store.delete_field(field_t);
    store.delete_field(group_g);
    // Deletion adds 10 to the type in the first byte of the key, making 11 for a field and 12 for
    // a group. The read still delivers that byte although its status is end.
    for (const auto& [handle, marked] : {std::pair{field_t, 1 + 10}, std::pair{group_g, 2 + 10}}) {
        std::array<std::uint8_t, 5> key{};
        FsiName name;
        EXPECT_EQ(call({.function = FsiFunction::field_read, .handle = handle}, key, bytes_of(name)), FsiStatus::end);
        EXPECT_EQ(key[0], marked) << "record " << handle;
    }
}

TEST_F(StoredFields, ADeletionThatTheCallbackRefusesKeepsTheFieldAndItsName) {
    store.add_dependency(FsiName("T"), {DependencyClass::dialog_table});
    // The result set in the notice comes back as the status of the deletion, so 17 must reach the
    // caller unchanged.
    on_notice = [](FsiNotify& notify) { notify.result = 17; };
    EXPECT_EQ(store.delete_field(owner("T")), FsiStatus{17});
    EXPECT_EQ(fields(), at_first);
    EXPECT_EQ(store.field(owner("T"))->name.str(), "T");
    // The name is still taken, which shows that the refusal came before anything was removed.
    EXPECT_EQ(store.add_field(field_key, "T", 0, 0).error(), FsiStatus::duplicate_name);

    on_notice = {};
    EXPECT_EQ(store.delete_field(owner("T")), ok);
    EXPECT_EQ(fields(), "G G.A G.H H.B Z");
    EXPECT_TRUE(store.add_field(field_key, "T", 0, 0));
    EXPECT_EQ(fields(), "G G.A G.H H.B Z T");
}

TEST_F(StoredFields, AnUpdateTellsThoseWhoWatchTheFieldItsFormerKey) {
    store.add_dependency(FsiName("T"), {DependencyClass::dialog_table, DbDpndRecord::watches_field});
    store.add_dependency(FsiName("T"), {DependencyClass::dialog_table, 0});
    const auto wider = FsiFieldKey::of(FieldDefinition{.type_code = 3, .size = 300, .decimals = 2});
    // This update fails on its name and must send no notice. The count of 1 below covers that, as
    // well as the dependent that doesn't watch the field.
    EXPECT_EQ(store.update_field(owner("T"), wider, "A", 0), FsiStatus::duplicate_name);
    EXPECT_EQ(store.update_field(owner("T"), wider, "U", 0), ok);

    const FsiFieldKey read = store.field(owner("U"))->key;
    // The size 300 is 012C, stored high byte first between type code 3 and decimals 2.
    EXPECT_EQ(hex(bytes_of(read)), "01 03 01 2C 02");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].notify.reason, NotifyReason::field_changed);
    EXPECT_EQ(notices[0].notify.name, name_handle("U"));
    // The notice refers to the new name U but carries the former key, with type code 2, size 10
    // and no decimals.
    EXPECT_THAT(hex(notices[0].record), testing::StartsWith("01 02 00 0A 00"));
}

TEST_F(StoredFields, ADataOnlyRecordCarriesItsBytesInPlaceOfAName) {
    const StoreHandle remark = *store.add_data_record(as_bytes("old"), 0, owner("H"));
    // The data grows from 3 to 8 bytes, and the record must still follow B inside H.
    EXPECT_EQ(store.update_data_record(remark, as_bytes("a remark"), owner("H")), ok);
    const StoredField read = *store.next_field(owner("B"));
    EXPECT_EQ(read.data, text_bytes("a remark"));
    EXPECT_EQ(read.parent, owner("H"));
}

}  // namespace
}  // namespace qv::test
