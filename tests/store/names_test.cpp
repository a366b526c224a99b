/*
 * Exercises the names of the store and the dependencies recorded on them: look-up, walking,
 * renaming, deletion and the reuse of freed handles. Names that share a bucket form a chain, so
 * several tests use "AC" and "BA" to see that a change to one leaves the other reachable. The
 * later tests hook on_notice, which runs in the middle of a deletion and may change the store or
 * refuse.
 */
#include "store_fixture.h"

namespace qv::test {
namespace {

struct StoredNames : StoreTest {
    StoreHandle add(const FsiName& name) { return *store.add_name({.name = name, .kind = NameKind::action_bar_item}); }

    const DbDpndRecord global_dialog{DependencyClass::dialog_table};
};

TEST_F(StoredNames, AreWalkedByBucketNewestFirstWithoutTheUnnamed) {
    // "AC" and "BA" both hash to 197.
    for (const FsiName& name : {FsiName("AC"), FsiName("a"), unnamed_record, FsiName("BA"), FsiName("A")}) add(name);
    std::string walked;
    for (auto name = store.next_name(); name; name = store.next_name(name->handle))
        walked += name->block.name.str() + " ";
    // "A" lies in bucket 65, "a" in 97 and the pair in 197. "BA" was added after "AC", so it
    // stands before it in their chain.
    EXPECT_EQ(walked, "A a BA AC ");
}

TEST_F(StoredNames, AllThirtyFourBytesCount) {
    FsiName in_one = "OPEN";
    // A short name is filled up with blanks, so zeros in the last four bytes make a different name
    // from plain "OPEN".
    for (std::size_t i = 30; i < 34; ++i) in_one[i] = '\0';
    FsiName in_other = in_one;
    in_other[33] = 66;
    const StoreHandle one = add(in_one);
    EXPECT_NE(add(in_other), one);
    EXPECT_EQ(store.find_name(in_one)->handle, one);
    EXPECT_FALSE(exists("OPEN"));
    EXPECT_EQ(store.find_name(StoreHandle{0}).error(), FsiStatus::no_key);
    EXPECT_EQ(store.find_name(FsiName{}).error(), FsiStatus::no_name);
}

TEST_F(StoredNames, KeepTheirHandleWhenRenamedAndPassItOnWhenDeleted) {
    const StoreHandle first = add("AC");
    add("BA");
    EXPECT_EQ(store.rename(first, "BA"), FsiStatus::duplicate_name);
    EXPECT_EQ(store.rename(first, "AC"), ok);
    EXPECT_EQ(store.rename(first, "NEW"), ok);
    EXPECT_EQ(name_handle("NEW"), first);
    EXPECT_FALSE(exists("AC"));
    store.delete_name(FsiName("NEW"));
    // The deleted record is the first to be used again, so whatever still held the old handle
    // would now mean "NEXT".
    EXPECT_EQ(add("NEXT"), first);
    EXPECT_TRUE(exists("BA"));
}

TEST_F(StoredNames, ARecordWhoseNameWasDeletedDoesNotTakeOnTheNextName) {
    const StoreHandle main = window("MAIN");
    store.delete_name(FsiName("MAIN"));
    // The field takes over the handle that "MAIN" had. A window that kept it would now be called
    // "FIELD", and a load refuses an object with another's name.
    field("FIELD");
    EXPECT_TRUE(store.object(main)->name.blank());
    ASSERT_EQ(save(), ok);
    EXPECT_EQ(store.load(path).status, ok);
}

TEST_F(StoredNames, DependenciesAreListedByRecordAndDeletedOneAtATime) {
    const StoreHandle on = add("ON");
    window("FIRST");
    const StoreHandle main = current_window("MAIN");
    const DbDpndRecord of_button{DependencyClass::dialog_table, 4, main, button("")};
    store.store_controls();
    store.select_object(owner("FIRST"));

    store.add_dependency(on, of_button);
    store.add_dependency(on, of_button);
    store.add_dependency(on, {DependencyClass::object, 0, 0, main});
    EXPECT_EQ(store.add_dependency(on, {DependencyClass::field, 0, 0, 77}), FsiStatus::end);
    // The same dependency was added twice, and one deletion takes away one of the two.
    EXPECT_EQ(store.delete_dependency(on, of_button), ok);
    EXPECT_EQ(store.delete_dependency(on, global_dialog), FsiStatus::no_dependency);
    EXPECT_EQ(dependents("ON"), 2u);
    EXPECT_EQ(hex(heap->contents()), "00 02 00 00 00 00 00 00 00 00 60 64 04 00 00 00 60 00 00 00 01");
    // Listing and deleting dependencies of a control in "MAIN" has not changed which object is
    // current.
    EXPECT_EQ(*store.push_object(), owner("FIRST"));

    ASSERT_EQ(save(), ok);
    ASSERT_EQ(store.load(path).status, ok);
    EXPECT_EQ(dependents("ON"), 2u);
    EXPECT_EQ(load_padded<BigEndian<std::uint32_t>>(saved_file(), 128 + 83), 2u * 18);
}

TEST_F(StoredNames, TheCallbackMayGrowEveryHeapAndDeleteDependenciesWhileANameIsDeleted) {
    const StoreHandle main = current_window("MAIN");
    button("FIRST");
    const StoreHandle doomed = button("DOOMED");
    button("LAST");
    const StoreHandle name = name_handle("DOOMED");
    const DbDpndRecord window_dialog{DependencyClass::dialog_table, 4, main};
    store.add_dependency(name, global_dialog);
    store.add_dependency(name, {DependencyClass::object});
    store.add_dependency(name, window_dialog);
    // The new windows make the heaps grow while the deletion is under way, so it cannot rely on
    // positions taken before the call.
    on_notice = [&](FsiNotify&) {
        for (int i = 0; i < 50; ++i) window(("W" + std::to_string(i)).c_str());
        store.delete_dependency(name, global_dialog);
        EXPECT_EQ(store.store_controls(), ok);
    };

    EXPECT_EQ(store.delete_control(doomed), ok);
    // Three dependencies give one notice: the newest, of the window's dialog, is announced first,
    // the callback then deletes the global one before its turn, and the one of class object brings
    // no notice.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].notify.reason, NotifyReason::name_released);
    EXPECT_EQ(notices[0].notify.name, name);
    EXPECT_EQ(load_padded<DependencyRecord>(notices[0].record).key.first, name_handle("MAIN"));
    EXPECT_FALSE(exists("DOOMED"));
    EXPECT_EQ(owner("LAST"), 3u);
}

TEST_F(StoredNames, OneRefusalByTheCallbackFailsOnlyThatCall) {
    store.add_dependency(add("ON"), global_dialog);
    on_notice = [](FsiNotify& notify) { notify.result = 17; };
    // A result other than zero comes back as the status and keeps the dependency. Nothing of the
    // refusal stays, so the same call succeeds without the callback.
    EXPECT_EQ(store.release_dependencies(FsiName("ON")), FsiStatus{17});
    EXPECT_EQ(dependents("ON"), 1u);
    on_notice = {};
    EXPECT_EQ(store.release_dependencies(FsiName("ON")), ok);
    EXPECT_EQ(dependents("ON"), 0u);
}

}  // namespace
}  // namespace qv::test
