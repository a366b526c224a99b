/*
 * Covers the objects of the store: their order, names, titles and parents, and what becomes of
 * their controls. A parent is recorded by the handle of its name, and freed names are given out
 * again, so the tests delete parents and then add windows to see that no child gets a stranger as
 * parent. Others check that the current object and its controls not yet stored survive work on
 * another object.
 */
#include "store_fixture.h"

namespace qv::test {
namespace {

using StoredObjects = StoreTest;

TEST_F(StoredObjects, AreWalkedAndListedInTheOrderOfTheirCreation) {
    EXPECT_EQ(store.next_object().error(), FsiStatus::no_object);
    const StoreHandle first = window("FIRST");
    const StoreHandle middle = window("MIDDLE");
    const StoreHandle last = window("LAST", middle);
    store.delete_object(middle);

    EXPECT_EQ(store.next_object(first)->name, "LAST");
    EXPECT_EQ(store.previous_object(last)->handle, first);
    EXPECT_EQ(store.previous_object(first).error(), FsiStatus::no_object);
    // This window reuses the name record of "MIDDLE". Had "LAST" kept its link to that name, it
    // would now be a child of the new window.
    window("TAKES-THE-FREED-NAME");
    EXPECT_EQ(store.object(last)->parent, 0u);

    EXPECT_EQ(store.list_objects(HeapId::none).error(), FsiStatus::no_heap);
    EXPECT_EQ(*store.list_objects(heap.id()), 3u);
    EXPECT_EQ(heap->get<ObjectListEntry>(39).name, "LAST");
    EXPECT_EQ(heap->get<ObjectListEntry>(39).object, last);
}

TEST_F(StoredObjects, WindowsDeletedOneAfterAnotherLeaveNoChildNamingThemWhenTheirNamesAreGivenAgain) {
    const StoreHandle first = window("FIRST");
    const StoreHandle second = window("SECOND");
    const StoreHandle first_child = window("FIRST-CHILD", first);
    const StoreHandle second_child = window("SECOND-CHILD", second);
    store.delete_object(first);
    // Makes a child of the deleted window current between the two deletions, so its link must be
    // cleared in the current object as well as in the stored ones.
    store.select_object(first_child);
    store.delete_object(second);
    EXPECT_EQ(store.object(first_child)->parent, 0u);

    window("TAKES-ONE-FREED-NAME");
    window("TAKES-ANOTHER");
    EXPECT_EQ(store.object(first_child)->parent, 0u);
    EXPECT_EQ(store.object(second_child)->parent, 0u);

    // Deleted just before the save, so that nothing else has come between.
    const StoreHandle last = window("LAST");
    window("LAST-CHILD", last);
    store.delete_object(last);
    ASSERT_EQ(save(), ok);
    ASSERT_EQ(load(saved_file()).status, ok);
    EXPECT_EQ(store.object(owner("LAST-CHILD"))->parent, 0u);
}

TEST_F(StoredObjects, NamesAreUniqueExceptForTheUnnamed) {
    field("TAKEN");
    EXPECT_EQ(store.add_object({}, "TAKEN").error(), FsiStatus::duplicate_name);
    EXPECT_EQ(store.update_object(window("MAIN"), {.x = 5}, "TAKEN"), FsiStatus::duplicate_name);
    // The refused name rejects the whole update, so x has not become 5.
    EXPECT_EQ(store.object(owner("MAIN"))->block.x, 0);
    EXPECT_TRUE(store.add_object({}, unnamed_record));
    EXPECT_TRUE(store.add_object({}, unnamed_record));
}

TEST_F(StoredObjects, AnUpdateLeavesTheTitleAlone) {
    const StoreHandle main = window("MAIN");
    store.put_title(main, "Orders");
    // The title_length of 1 given here is ignored; otherwise "Orders" would be read as "O".
    store.update_object(main, {.title_length = 1, .width = 640}, "RENAMED");
    const StoredObject read = *store.object(main);
    EXPECT_EQ(read.title, "Orders");
    EXPECT_EQ(read.name, "RENAMED");
    EXPECT_EQ(read.block.width, 640);

    store.put_title(main, "");
    EXPECT_EQ(store.object(main)->block.title_length, 0);
}

TEST_F(StoredObjects, AParentMustBeAnObjectOutsideTheChildsOwnFamily) {
    const StoreHandle top = window("TOP");
    const StoreHandle grandchild = window("GRANDCHILD", window("CHILD", top));
    field("FIELD");
    EXPECT_EQ(store.set_parent(top, top), FsiStatus::not_group);
    EXPECT_EQ(store.set_parent(top, grandchild), FsiStatus::not_group);
    // With the handle 0 the parent is looked up by name. "TOP" is the object itself, "CHILD" its
    // descendant and "FIELD" no object, and all three are refused alike.
    for (const char* name : {"TOP", "CHILD", "FIELD"}) EXPECT_EQ(store.set_parent(top, 0, name), FsiStatus::not_group);
    EXPECT_EQ(store.set_parent(top, 0, "UNKNOWN"), FsiStatus::no_name);
    EXPECT_EQ(store.object(top)->parent, 0u);

    EXPECT_EQ(store.set_parent(grandchild, 0, "TOP"), ok);
    EXPECT_EQ(store.object(grandchild)->parent, top);
    // Neither a handle nor a name means no parent.
    EXPECT_EQ(store.set_parent(grandchild, 0), ok);
    EXPECT_EQ(store.object(grandchild)->parent, 0u);
}

TEST_F(StoredObjects, DeletingAnotherObjectKeepsTheCurrentOneWithItsUnsavedControls) {
    const StoreHandle other = current_window("OTHER");
    button("THEIRS");
    store.store_controls();
    const StoreHandle main = current_window("MAIN");
    button("MINE");

    EXPECT_EQ(store.delete_object(other), ok);
    EXPECT_FALSE(exists("THEIRS"));
    // "MINE" has not been stored yet and exists only with the current object, so a deletion that
    // switched objects without restoring them would lose it.
    EXPECT_EQ(controls(), "MINE");
    EXPECT_EQ(*store.push_object(), main);
}

TEST_F(StoredObjects, ControlsThatWereNeverStoredGoWithTheirObject) {
    field("FIELD");
    const StoreHandle main = current_window("MAIN");
    button("FIRST");
    EXPECT_EQ(*store.clear_controls(), main);
    EXPECT_FALSE(exists("FIRST"));

    // Binding the control records a dependency on "FIELD", which must go with the window although
    // the control was never stored.
    bound("ENTRY", "FIELD");
    button("SECOND");
    EXPECT_EQ(store.delete_object(main), ok);
    EXPECT_FALSE(exists("ENTRY") || exists("SECOND"));
    EXPECT_EQ(dependents("FIELD"), 0u);
    // The deleted object was the current one, so none is current now.
    EXPECT_EQ(*store.push_object(), 0u);
}

}  // namespace
}  // namespace qv::test
