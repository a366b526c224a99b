/*
 * Exercises the controls of the current window, which have both a slot number and a place in a
 * chain. Edits work on the current window's table, and store_controls writes it back and closes
 * the gaps left by deletions, so slot numbers may change there. Containers, positions and walks
 * follow the chain, whereas names and bindings lead to slots, and much of the testing is about
 * keeping the two in step. Bindings tie controls to fields by name handle, so deleting a field
 * also reaches windows that are not current.
 */
#include "store_fixture.h"

namespace qv::test {
namespace {

// Starts each test with buttons A to E in slots 1 to 5, not yet stored back.
struct StoredControls : StoreTest {
    StoredControls() {
        for (const char* name : {"A", "B", "C", "D", "E"}) button(name);
    }

    FsiStatus enclose(const char* name, const char* first, const char* last) {
        // The error of a successful result compares equal to ok, so callers can test both outcomes
        // the same way.
        return store.add_container({}, name, owner(first), owner(last)).error();
    }

    // A member initializer runs before the constructor body, so MAIN is already current when the
    // buttons are added.
    const StoreHandle main = current_window("MAIN");
};

TEST_F(StoredControls, StoringBackClosesTheGapOfADeletedControl) {
    const StoreHandle other = window("OTHER");
    store.store_controls();
    store.select_object(other);
    for (const char* name : {"V", "W", "X", "Y"}) button(name);
    store.store_controls();
    store.select_object(main);

    store.delete_control(3);
    // Deletion alone leaves the gap, so E keeps slot 5 until the controls are stored back.
    EXPECT_EQ(owner("E"), 5u);
    store.store_controls();
    EXPECT_EQ(owner("D"), 3u);
    EXPECT_EQ(owner("E"), 4u);
    // Y has slot 4 in OTHER, the number D had in MAIN. Renumbering by slot without regard to the
    // window would turn it into 3.
    EXPECT_EQ(owner("Y"), 4u);
    EXPECT_EQ(store.control(3)->name, "D");
    EXPECT_EQ(controls(), "A B D E");
    EXPECT_EQ(store.next_control(4).error(), FsiStatus::end);
    EXPECT_EQ(store.previous_control()->name, "E");
}

TEST_F(StoredControls, ATableHolds255) {
    for (StoreHandle slot = 6; slot <= 255; ++slot) ASSERT_EQ(button(""), slot);
    EXPECT_EQ(store.add_control({.kind = ControlKind::bitmap}, "LAST").error(), FsiStatus::table_full);
    // The refused control must not leave its name behind, or adding LAST again below would fail.
    EXPECT_FALSE(exists("LAST"));
    store.delete_control(255);
    EXPECT_EQ(button("LAST"), 255u);
}

TEST_F(StoredControls, WalksCanPickOneKind) {
    (void)store.add_control({.kind = ControlKind::list_box}, "LIST", owner("C"));
    // LIST has the highest slot but was placed before C, so the walk shows chain order.
    EXPECT_EQ(controls(), "A B LIST C D E");
    EXPECT_EQ(store.next_control(0, ControlKind::list_box)->name, "LIST");
    EXPECT_EQ(store.previous_control(owner("C"), ControlKind::push_button)->name, "B");
    EXPECT_EQ(store.next_control(0, ControlKind::bitmap).error(), FsiStatus::end);
    // These two values serve to filter or to mark, and no stored control may have them.
    for (const auto kind : {ControlKind::any, ControlKind::free_slot}) {
        EXPECT_EQ(store.add_control({.kind = kind}, "").error(), FsiStatus::bad_kind);
    }
}

TEST_F(StoredControls, AContainerEnclosesARunOfTheChainWhateverItsSlotNumbers) {
    // The chain becomes A E B C D. B to E now runs backwards although its slots 2 and 5 ascend,
    // while E to C is a proper run although its slots descend.
    store.move_control(owner("E"), owner("B"));
    EXPECT_EQ(enclose("G", "B", "E"), FsiStatus::not_movable);
    EXPECT_EQ(enclose("G", "E", "C"), ok);
    EXPECT_EQ(controls(), "A G G.E G.B G.C D");
    EXPECT_EQ(store.control(owner("G"))->record.kind, ControlKind::control_group);
    // The run from A to D would take in the container G.
    EXPECT_EQ(enclose("H", "A", "D"), FsiStatus::not_movable);

    button("F", 0, owner("G"));
    EXPECT_EQ(controls(), "A G G.E G.B G.C G.F D");
}

TEST_F(StoredControls, AContainerMovesWithItsMembersAndOthersJoinTheGroupTheyLandIn) {
    enclose("G", "B", "C");
    // Moving a container in front of its own member changes nothing.
    store.move_control(owner("G"), owner("C"));
    EXPECT_EQ(controls(), "A G G.B G.C D E");
    store.move_control(owner("G"), 0);
    EXPECT_EQ(controls(), "A D E G G.B G.C");
    // The target decides the membership: A lands before C and joins G, then B lands before D and
    // leaves it.
    store.move_control(owner("A"), owner("C"));
    store.move_control(owner("B"), owner("D"));
    EXPECT_EQ(controls(), "B D E G G.A G.C");
}

TEST_F(StoredControls, AContainerGoesWithItsLastMemberButMembersOutliveTheirContainer) {
    enclose("G", "A", "A");
    enclose("H", "C", "D");
    // A was the only member of G, so G goes too. H still has D after C is deleted and therefore
    // stays.
    store.delete_control(owner("A"));
    store.delete_control(owner("C"));
    store.store_controls();
    EXPECT_EQ(controls(), "B H H.D E");
    store.delete_control(owner("H"));
    EXPECT_EQ(controls(), "B D E");
}

TEST_F(StoredControls, PushSetsUnsavedChangesAsideNineDeep) {
    EXPECT_EQ(store.pop_object().error(), FsiStatus::stack_empty);
    for (int depth = 0; depth < 9; ++depth) ASSERT_EQ(*store.push_object(), main);
    EXPECT_EQ(store.push_object().error(), FsiStatus::stack_full);
    current_window("OTHER");
    // Nothing was stored back before the switch, so the controls that return with the pop come
    // from the stack.
    EXPECT_EQ(controls(), "");
    EXPECT_EQ(*store.pop_object(), main);
    EXPECT_EQ(controls(), "A B C D E");

    // Entries are still on the stack here. After a new screenset the pop gives 0, so the old
    // controls don't turn up in the new window.
    store.new_screenset({});
    window("SAME-HANDLE");
    EXPECT_EQ(*store.pop_object(), 0u);
    EXPECT_EQ(controls(), "");
}

TEST_F(StoredControls, AWrongBindingIsRefusedBeforeTheNameChanges) {
    field("FIELD", group("GROUP"));
    // A binding holds the handle of the field's name, not that of its record. An entry field can't
    // be bound to a group, while a container needs one, so the same record is accepted at the end.
    const ControlRecord to_group{.kind = ControlKind::entry_field, .bound_field = name_handle("GROUP")};
    EXPECT_EQ(store.update_control(1, to_group, "RENAMED"), FsiStatus::wrong_kind);
    EXPECT_EQ(store.update_control(1, to_group, ""), FsiStatus::wrong_kind);
    EXPECT_EQ(store.add_container({.bound_field = name_handle("FIELD")}, "", 1, 1).error(), FsiStatus::wrong_kind);
    EXPECT_EQ(controls(), "A B C D E");
    EXPECT_TRUE(store.add_container(to_group, "", 1, 1));
}

TEST_F(StoredControls, ABindingFollowsUpdatesAndOutlastsTheControlsName) {
    field("OLD");
    field("NEW");
    store.delete_control(2);
    const StoreHandle entry_field = bound("", "OLD");
    // The freed slot 2 is not reused, and the new control goes behind slot 5.
    EXPECT_EQ(entry_field, 6u);
    EXPECT_EQ(store.control(entry_field)->name, unnamed_record);

    const ControlRecord rebound{.kind = ControlKind::entry_field, .bound_field = name_handle("NEW")};
    EXPECT_EQ(store.update_control(entry_field, rebound, "ENTRY"), ok);
    // Removing the name must keep the binding, so NEW still has its one dependent.
    EXPECT_EQ(store.update_control(entry_field, rebound, ""), ok);
    EXPECT_FALSE(exists("ENTRY"));
    EXPECT_EQ(dependents("OLD"), 0u);
    ASSERT_EQ(dependents("NEW"), 1u);
    EXPECT_EQ(hex(heap->contents()), "00 04 04 00 00 00 01 00 00 00 06");

    EXPECT_EQ(store.delete_control(entry_field), ok);
    EXPECT_EQ(dependents("NEW"), 0u);
}

TEST_F(StoredControls, DeletingAFieldUnbindsItsControlsInAnyWindow) {
    const StoreHandle doomed = field("FIELD");
    bound("ENTRY", "FIELD");
    // This control is deleted along with the field, whereas ENTRY stays and only loses its
    // binding.
    bound("", "FIELD", ControlKind::group_field);
    button("F");
    store.store_controls();
    current_window("OTHER");
    button("UNSAVED");

    EXPECT_EQ(store.delete_field(doomed), ok);
    EXPECT_EQ(controls(), "UNSAVED");
    ASSERT_EQ(save(), ok);
    ASSERT_EQ(store.load(path).status, ok);
    store.select_object(owner("MAIN"));
    EXPECT_EQ(controls(), "A B C D E ENTRY F");
    EXPECT_EQ(store.control(owner("ENTRY"))->record.bound_field, 0u);
    // MAIN was not stored back after the deletion, so the gap at slot 7 survives the file and F
    // keeps 8.
    EXPECT_EQ(owner("F"), 8u);
}

TEST_F(StoredControls, AColumnThatGoesWithItsFieldTakesItsNameAlong) {
    const StoreHandle doomed = field("FIELD");
    bound("COLUMN", "FIELD", ControlKind::group_field);
    button("LAST");
    store.store_controls();

    EXPECT_EQ(store.delete_field(doomed), ok);
    EXPECT_FALSE(exists("COLUMN"));
    // LAST moves from slot 7 to 6, which was COLUMN's. A name left behind would now lead to LAST.
    store.store_controls();
    ASSERT_EQ(save(), ok);
    ASSERT_EQ(store.load(path).status, ok);
    store.select_object(owner("MAIN"));
    EXPECT_EQ(controls(), "A B C D E LAST");
    EXPECT_FALSE(exists("COLUMN"));
    EXPECT_EQ(store.control(owner("LAST"))->name, "LAST");
    EXPECT_TRUE(store.add_control({.kind = ControlKind::push_button}, "COLUMN"));
}

}  // namespace
}  // namespace qv::test
