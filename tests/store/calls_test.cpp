/*
 * Exercises the store by numbered calls in a control block and by its direct methods, checking
 * status codes along with what must stay unchanged. Both routes reach the same store, so a record
 * made by a direct method can be read by a numbered call, and a lock taken by one route is met on
 * the other. Many refusals are followed by a look at the stored state, because the right status
 * alone would not reveal a half-done change.
 */
#include "library/library.h"
#include "store_fixture.h"

namespace qv::test {
namespace {

using StoreCalls = StoreTest;

TEST_F(StoreCalls, UnknownCodesAreRefusedAndChangeOnlyTheStatus) {
    const auto answer = [&](int code) {
        // The status starts as locked, which no expectation below accepts, so a call that leaves
        // it unwritten fails the test.
        FsiControlBlock block{.function = FsiFunction(code), .status = FsiStatus::locked, .handle = 7};
        program->call(block);
        EXPECT_EQ(block.handle, 7u);
        return block.status.value();
    };
    for (const int code :
         {0, 10, 13, 20, 28, 40, 60, 70, 98, 120, 143, 180, 184, 200, 205, 220, 225, 230, 240, 250, 65535}) {
        EXPECT_EQ(answer(code), FsiStatus::bad_function) << code;
    }
    for (const int code : {73, 74, 127, 128, 129, 130}) EXPECT_EQ(answer(code), FsiStatus::not_supported) << code;
    for (const int code : {46, 183}) EXPECT_EQ(answer(code), ok) << code;
}

TEST_F(StoreCalls, BothEntryNamesReachOneStoreUntilItIsCancelled) {
    Library library(runtime);
    const auto exchange = [&](const char* entry_name, FsiFunction function, ScreensetHeader header) {
        FsiControlBlock block{.function = function};
        // The header is this lambda's own copy and is passed as raw bytes, so whatever the call
        // writes into it can be returned.
        EXPECT_EQ(runtime.programs.call(entry_name, {bytes_of(block), bytes_of(header)}), CallOutcome::called);
        return header.currency_sign;
    };
    exchange("fsi", FsiFunction::init, {.currency_sign = '$'});
    // The header goes in empty, so the sign can only come from the store that the other entry name
    // filled.
    EXPECT_EQ(exchange("FORMS-STORAGE-INTERFACE", FsiFunction::get_header, {}), '$');
    runtime.programs.cancel("fsi");
    EXPECT_EQ(exchange("fsi", FsiFunction::get_header, {}), 0);
}

TEST_F(StoreCalls, AStoreCanBeStartedAgainAfterItWasClosed) {
    window("MAIN");
    EXPECT_EQ(call({.function = FsiFunction::terminate}), ok);
    EXPECT_EQ(store.init({}), ok);
    EXPECT_FALSE(exists("MAIN"));
    // The heap belongs to the caller, so closing the store must leave it open.
    EXPECT_TRUE(runtime.heaps.find(heap.id()));
}

TEST_F(StoreCalls, HandlesOfNoLiveRecordAreRefusedAndNothingChanges) {
    // Each record to be deleted gets a live one behind it, so it is not the last of its kind when
    // it goes. The handle of the name DEAD has to be fetched before its window is deleted.
    const StoreHandle dead_field = field("DEAD-FIELD");
    field("FIELD");
    const StoreHandle dead_object = window("DEAD");
    const StoreHandle dead_name = name_handle("DEAD");
    current_window("MAIN");
    const StoreHandle dead_slot = button("DEAD-BUTTON");
    button("BUTTON");
    ASSERT_TRUE(store.write_blob(0, ByteBuffer(40)));
    store.delete_field(dead_field);
    store.delete_control(dead_slot);
    store.delete_object(dead_object);
    const std::string before = dump(store);

    // Codes that share a kind of handle, handles that fit no live record, and the one status that
    // every pairing must give. For controls these are 0, the deleted slot 1, and 3, which lies
    // past the two buttons added.
    struct Family {
        std::vector<int> codes;
        std::vector<StoreHandle> handles;
        FsiStatus status;
    };
    for (const Family& family : std::vector<Family>{
             {{42, 43, 45, 49, 50, 51, 52, 53, 56, 57, 58, 59}, {0, dead_field, 40, 9999}, FsiStatus::end},
             {{72, 76, 77, 79, 80, 81, 82, 84, 85, 88, 89, 90, 91, 92, 93, 94, 95, 96},
              {0, dead_object, 97, 9999},
              FsiStatus::no_object},
             {{122, 123, 124, 131, 134, 135, 136, 137, 138, 141}, {0, dead_slot, 3}, FsiStatus::end},
             {{201, 202, 203, 204, 221, 222, 223, 224}, {dead_name, 2, 9999}, FsiStatus::no_name},
             {{181, 182}, {9, 9999}, FsiStatus::read_heap}}) {
        for (const int code : family.codes) {
            for (const StoreHandle handle : family.handles) {
                // The areas are fresh for each call, so no output feeds the next one. The kind is
                // legal and NEW is not in use, which leaves the handle as the thing to refuse.
                ControlRecord area{.kind = ControlKind::push_button};
                FsiName name = "NEW";
                // Both handles are dead, so a code that reads the second one finds nothing live
                // there either.
                const FsiControlBlock block{
                    .function = FsiFunction(code), .data_length = 4, .handle = handle, .handle_2 = handle};
                EXPECT_EQ(call(block, bytes_of(area), bytes_of(name), bytes_of(name)), family.status)
                    << code << " on " << handle;
            }
        }
    }
    EXPECT_EQ(store.select_object(0), FsiStatus::no_object);
    // Selecting tells the two cases apart: 0 gives no_object, while a deleted window gives end.
    EXPECT_EQ(store.select_object(dead_object), FsiStatus::end);
    EXPECT_EQ(dump(store), before);
}

TEST_F(StoreCalls, LocksKeepOthersOutUntilTheyAreReleased) {
    ScreensetHeader header;
    // Requests made through here hold the lock, and direct calls on the store count as somebody
    // else. That is why the holder can still read and tighten its own lock while the direct calls
    // are refused.
    const auto on_header = [&](FsiFunction function, LockMode mode) {
        return call({.function = function, .lock_mode = mode}, bytes_of(header));
    };
    EXPECT_EQ(on_header(FsiFunction::put_header, LockMode::no_writing), ok);
    EXPECT_EQ(store.put_header({.tag = 9}), FsiStatus::locked);
    EXPECT_EQ(on_header(FsiFunction::get_header, LockMode::exclusive), ok);
    // The refused write carried tag 9, so 0 shows that it never landed.
    EXPECT_EQ(header.tag, 0);
    // An exclusive lock shuts out readers as well, where no_writing was only seen to stop a write.
    EXPECT_EQ(store.header().error(), FsiStatus::locked);
    EXPECT_EQ(on_header(FsiFunction::get_header, LockMode::release), ok);
    EXPECT_EQ(store.put_header({}), ok);

    store.put_screenset_data(as_bytes("data"));
    EXPECT_EQ(on_header(FsiFunction::get_sset_data, LockMode::exclusive), ok);
    EXPECT_EQ(store.put_screenset_data(as_bytes("other")), FsiStatus::locked);

    const StoreHandle locked = field("LOCKED");
    FsiName name;
    // The header merely lends its bytes as the area for the field's key.
    call({.function = FsiFunction::field_read, .lock_mode = LockMode::exclusive, .handle = locked}, bytes_of(header),
         bytes_of(name));
    EXPECT_EQ(store.field(locked).error(), FsiStatus::locked);
    EXPECT_EQ(store.delete_field(locked), FsiStatus::locked);
    // Dropping the data passes the exclusive lock that has just stopped a read and a deletion.
    EXPECT_EQ(store.drop_field_data(locked), ok);
}

TEST_F(StoreCalls, ABlockStaysInPlaceUntilItOutgrowsItsCapacity) {
    // Empty data with handle 0 creates no block, so the handle stays 0 and the next write still
    // gets 1.
    EXPECT_EQ(*store.write_blob(0, {}), 0u);
    EXPECT_EQ(*store.write_blob(0, ByteBuffer(50, 'a')), 1u);
    EXPECT_EQ(*store.write_blob(1, ByteBuffer(10, 'b')), 1u);
    EXPECT_EQ(*store.blob(1), ByteBuffer(10, 'b'));
    // The block kept its capacity of 50 while it held 10 bytes, so 50 fit again under the same
    // handle. The 65535 bytes below need a new block at 56, which is 1 plus the 50 bytes and 5
    // more.
    EXPECT_EQ(*store.write_blob(1, ByteBuffer(50, 'c')), 1u);
    EXPECT_EQ(*store.write_blob(1, ByteBuffer(65535, 'd')), 56u);
    EXPECT_EQ(*store.blob(56), ByteBuffer(65535, 'd'));
    EXPECT_EQ(store.write_blob(56, ByteBuffer(65536)).error(), FsiStatus::read_caller_heap);

    store.put_screenset_data(as_bytes("data"));
    // Storing empty data removes what was there, so the read reports no_data instead of an empty
    // buffer.
    store.put_screenset_data({});
    EXPECT_EQ(store.screenset_data().error(), FsiStatus::no_data);
}

TEST_F(StoreCalls, DataTravelsThroughACallersHeapFromOffsetOne) {
    const StoreHandle main = window("MAIN");
    // The dash fills offset 0, which is skipped: 5 bytes from offset 1 give "texts". On the way
    // back byte 0 is left as 00 and the text again starts at 1.
    ASSERT_TRUE(heap->write(0, as_bytes("-texts")));
    EXPECT_EQ(store.put_object_extra(main, {heap.id(), 5}), ok);
    EXPECT_EQ(*store.object_extra(main), text_bytes("texts"));

    heap->clear();
    EXPECT_EQ(*store.object_extra(main, {heap.id()}), 5u);
    EXPECT_EQ(hex(heap->contents()), "00 74 65 78 74 73");

    const HeapId closed{999};
    // The status names the direction: a heap that can't be found gives read_caller_heap when the
    // store takes data and write_caller_heap when it delivers.
    EXPECT_EQ(store.put_object_extra(main, {closed, 5}), FsiStatus::read_caller_heap);
    EXPECT_EQ(store.object_extra(main, {closed}).error(), FsiStatus::write_caller_heap);
}

TEST_F(StoreCalls, AreasThatAreTooSmallAreNeitherReadNorWritten) {
    const StoreHandle main = window("MAIN");
    store.put_title(main, "Orders");
    store.put_object_data(main, as_bytes("12345"));
    DbFontRecord font = *store.add_font({.style_name = "BIG"}, "Serif");

    // Four bytes are one short of the data "12345" and of the font name "Serif". The dots would
    // reveal even a partial copy.
    ByteBuffer small(4, '.');
    FsiObjectBlock block;
    FsiName name;
    EXPECT_EQ(store.object_data(main, {.area = small}).error(), FsiStatus::write_caller_heap);
    EXPECT_EQ(call({.function = FsiFunction::obj_read, .handle = main}, bytes_of(block), bytes_of(name), small),
              FsiStatus::write_caller_heap);
    EXPECT_EQ(store.font_function(FsiFunction::font_read, font, small), FsiStatus::write_caller_heap);
    EXPECT_EQ(small, text_bytes("...."));
    // The length claims 5 bytes from an area of 4, so the write is refused and the old data stays.
    EXPECT_EQ(store.put_object_data(main, {HeapId::none, 5, small}), FsiStatus::read_caller_heap);
    EXPECT_EQ(*store.object_data(main), text_bytes("12345"));
}

}  // namespace
}  // namespace qv::test
