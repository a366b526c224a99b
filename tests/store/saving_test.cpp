/*
 * Saves the sample that the fixture puts into the store and checks the file, the records left in
 * memory and the status. A save first compacts the heaps, which changes handles, then tells the
 * owner, and only then writes, so the tests step in at each of these points. Expected bytes are
 * built from tables of offsets with record() and Layout rather than by the store itself. The last
 * test calls the load and save programs directly on heaps of its own.
 */
#include "library/library.h"
#include "runtime/file_hold.h"
#include "sample_files.h"
#include "store/file/file_programs.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Saving : StoreTest {
    Saving() { fill_with_sample(*this); }
};

/// One field of a record as docs/file-format.md lists it; bytes that no row names are zero.
struct FieldAt {
    // Only a label for the reader; record() uses the other three.
    std::string_view name;
    std::size_t offset;
    std::size_t width;
    std::uint32_t value;
};

// Starts from zeros and writes the rows in order, so a row that overlaps an earlier one would win.
Layout record(std::size_t size, std::initializer_list<FieldAt> fields) {
    Layout bytes(size);
    for (const FieldAt& field : fields) bytes.number(field.offset, field.width, field.value);
    return bytes;
}

// Sizes from docs/file-format.md, from which the heaps' sizes and the handles into them follow.
constexpr std::uint32_t block_head = 5;  ///< Lock byte, used length and capacity.
constexpr std::uint32_t table_head = 16;
constexpr std::uint32_t empty_table_block = block_head + table_head + 1;  ///< Head, no entries, the spare byte.
constexpr std::uint32_t object_size = 95;
constexpr std::uint32_t control_table_words = 8;
constexpr std::uint32_t slot_size = 106;
// The 31 bytes before the text and the 34 of the text itself.
constexpr std::uint32_t name_size = 65;
constexpr std::uint32_t name_text = 34;  ///< The last field of a name, filled with blanks.

TEST_F(Saving, AnotherStoreLoadsWhatWasSaved) {
    const std::string before = dump(store);
    // Makes sure that the dump shows what the data contains, as the comparisons below would
    // otherwise prove little.
    ASSERT_THAT(before, HasSubstr(hex(as_bytes("button dialog"))));
    // Stands in for the run-time part: 256 bytes make two blocks of 128, the n1 expected in the
    // head.
    ASSERT_TRUE(heap->write(0, ByteBuffer(256, 'r')));
    ASSERT_EQ(store.save(path, {heap.id(), 256, "3.0.01"}), ok);
    // The save has renumbered the objects, yet the dump stays the same, so it can be compared
    // across stores.
    EXPECT_EQ(dump(store), before);

    StoreFixture other;
    const LoadOutcome outcome = other.store.load(path);
    EXPECT_EQ(outcome.status, ok);
    EXPECT_EQ(outcome.version_text, "3.0.01");
    EXPECT_FALSE(outcome.converted);
    EXPECT_EQ(dump(other.store), before);
    EXPECT_EQ(other.fields(), "ORDER ORDER.EMPTY ORDER.TOTAL ORDER.LINE LINE.ITEM");
    EXPECT_EQ(other.store.font(3)->face, "Serif");
    // The name of a control carries the handle of its window, which has to follow the renumbering.
    EXPECT_EQ(other.store.find_name(FsiName("CLOSE"))->block.second, other.owner("CHILD"));
    EXPECT_EQ(other.dependents("TOTAL"), 1u);

    const ByteBuffer file = saved_file();
    // The three blocks taken off n2 are the head itself and the two of the run-time part.
    Layout start =
        record(128, {
                        {"mark of a screenset file", 0, 1, 5},
                        {"n1, blocks of the run-time part", 1, 2, 2},
                        {"n2, blocks of the database part", 3, 2, static_cast<std::uint32_t>(file.size() / 128 - 3)},
                        {"second mark", 63, 1, 6},
                    });
    copy_padded(as_bytes("3.0.01"), Bytes(start).subspan(64));
    // The database part begins right behind the run-time part, and its first byte is the version.
    start.then(ByteBuffer(256, 'r')).then(from_hex("E4"));
    EXPECT_EQ(hex(slice(ConstBytes(file), 0, start.size())), hex(start));
    EXPECT_EQ(file.size() % 128, 0u);
}

TEST_F(Saving, ASmallScreensetIsLaidOutByteForByte) {
    // Discards the sample, so that the expected bytes depend on this test alone.
    store.new_screenset({.tag = 7});
    const StoreHandle main = current_window("W");
    store.put_title(main, "T");
    // The control has no name, so the name heap holds only the window's record of 65 bytes.
    store.put_control_data(*store.add_control({.kind = ControlKind::bitmap, .x = 1, .height = 2, .width = 3}, ""),
                           from_hex("00 AB"));
    store.store_controls();
    ASSERT_EQ(save(), ok);

    // The object heap holds the window and the block of its control table; the data heap the font table, the colour
    // table and the control's data, each a block of a 5-byte head and its bytes.
    Layout expected =
        record(155, {
                        {"store version", 0, 1, 0xE4},
                        {"first object", 3, 4, 1},
                        {"last object", 7, 4, 1},
                        {"size of the object heap", 11, 4, object_size + block_head + control_table_words + slot_size},
                        {"size of the data heap", 25, 4, 2 * empty_table_block + block_head + 2},
                        {"size of the blob heap", 39, 4, block_head + 1},
                        {"size of the name heap", 73, 4, name_size},
                        {"block of the font table", 95, 4, 1},
                        {"block of the colour table", 99, 4, 1 + empty_table_block},
                        {"number of objects", 111, 2, 1},
                        {"ScreensetHeader: its tag", 114, 1, 7},
                    });
    // An empty table takes 5 + 16 + 1 = 22 bytes, so the colour table has handle 23 and the
    // control's data 45. With the 7 bytes of that last block the heap comes to 51.
    expected.then_block(record(table_head + 1, {{"font table: version", 0, 2, 2}}))
        .then_block(record(table_head + 1, {{"colour table: version", 0, 2, 1}}))
        .then_block(from_hex("00 AB"));
    expected.then_block(as_bytes("T"));
    expected.then(record(object_size, {
                                          {"blob of the title", 59, 4, 1},
                                          {"name of the window", 67, 4, 1},
                                          {"block of the control table", 75, 4, object_size + 1},
                                      }));
    // The table follows the only object directly, so its handle is 95 + 1 = 96.
    expected.then_block(
        record(control_table_words,
               {
                   {"number of slots", 0, 2, 1},
                   {"first slot of the chain", 4, 2, 1},
               })
            .then(record(slot_size, {
                                        {"ControlKind, bitmap", 0, 2, 12},
                                        {"block of the control's data", 12, 4, 1 + 2 * empty_table_block},
                                        {"ControlRecord: x", 20, 4, 1},
                                        {"ControlRecord: height", 40, 2, 2},
                                        {"ControlRecord: width", 42, 2, 3},
                                    })));
    // Each bucket is a number of four bytes and "W" is 87, so the handle stands at offset 348.
    expected.then(record(1028, {{"bucket of \"W\"", 4 * 'W', 4, 1}}));
    expected
        .then(record(name_size - name_text,
                     {
                         {"the object that bears the name", 12, 4, 1},
                         {"NameKind, object", 29, 1, 2},
                         {"length without trailing blanks", 30, 1, 1},
                     }))
        .then(as_bytes("W" + std::string(name_text - 1, ' ')));
    // The parts add up to 155 + 51 + 6 + 214 + 1028 + 65 = 1519 bytes, and 17 zeros fill the last
    // block.
    expected.resize(12 * 128);
    const ByteBuffer file = saved_file();
    // Leaves out the head of 128 bytes, which another test compares.
    EXPECT_EQ(hex(slice(ConstBytes(file), 128)), hex(expected));
}

TEST_F(Saving, DropsWhatNothingRefersToAndThenChangesNothingMore) {
    // A blob that no record refers to. Clearing the object's data on the next line also leaves
    // "items" without its list.
    ASSERT_TRUE(store.write_blob(0, as_bytes("unlisted blob")));
    store.put_object_data(owner("MAIN"), {});
    ASSERT_EQ(save(), ok);
    const std::string first = directory.read("test.gs");
    for (const char* gone : {"unlisted blob", "window dialog", "items"}) EXPECT_THAT(first, Not(HasSubstr(gone)));
    ASSERT_EQ(save(), ok);
    // Once compacted, the heaps have nothing more to drop or move, so a second save must give the
    // same bytes.
    EXPECT_EQ(directory.read("test.gs"), first);
}

TEST_F(Saving, DataThatOnlyLooksLikeAListOfBlobsIsKeptAsItIs) {
    // The bytes are not a list of blobs, so a compaction that read handles from them and replaced
    // these would spoil the text.
    store.put_object_data(owner("MAIN"), as_bytes("plain text"));
    ASSERT_EQ(save(), ok);
    EXPECT_EQ(*store.object_data(owner("MAIN")), text_bytes("plain text"));
}

TEST_F(Saving, TellsTheOwnerOnceAfterTheHandlesHaveChangedAndBeforeWriting) {
    on_notice = [&](FsiNotify& notify) {
        // "GONE" had the first handle until the compaction dropped it. The owner therefore already
        // sees the new handles, and no object is current any more.
        EXPECT_EQ(owner("MAIN"), 1u);
        EXPECT_EQ(*store.push_object(), 0u);
        notify.result = 17;
    };
    EXPECT_EQ(save(), FsiStatus{17});
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].phase, NotifyPhase::compacted);
    // The refusal came before any writing, so not even a temporary file is there.
    EXPECT_THAT(directory.names(), ElementsAre());
}

TEST_F(Saving, AFileWithOnlyTheRunTimePartCannotBeLoaded) {
    ASSERT_EQ(store.save(path, {.image = heap.id(), .run_time_length = 128, .run_time_only = true}), ok);
    // The head and one block of run-time part.
    EXPECT_EQ(saved_file().size(), 256u);
    EXPECT_EQ(store.load(path).status, FsiStatus::no_database);
}

TEST_F(Saving, WhicheverFileOperationFailsTheOldFileStillLoads) {
    ASSERT_EQ(save(), ok);
    const ByteBuffer old = saved_file();
    window("NEWER");
    int write_failures = 0;
    // Lets the first file operation of a save fail, then the second, and so on. The loop ends when
    // a save gets by without reaching the chosen call.
    for (int operation = 0;; ++operation) {
        // A save that succeeds despite the failure replaces the file, so every round puts the old
        // one back.
        directory.write("test.gs", as_text(old));
        files.fail_call(operation);
        const FsiStatus status = save();
        if (!files.struck()) break;
        // The failure has to be lifted before the file is read for the checks.
        files.mend();

        StoreFixture reader;
        EXPECT_EQ(reader.store.load(path).status, ok);
        // The file is either the old one or the new one, and the status must say which: "NEWER" is
        // there exactly when the save reported ok.
        EXPECT_EQ(reader.exists("NEWER"), status == ok) << operation;
        EXPECT_THAT(directory.names(), ElementsAre("test.gs"));
        write_failures += status == FsiStatus::file_close;
    }
    EXPECT_EQ(write_failures, 4) << "write, flush, close and rename";
}

TEST_F(Saving, RefusalsLeaveTheFileAndTheRecordsWhole) {
    ASSERT_EQ(save(), ok);
    const ByteBuffer old = saved_file();
    window("NEWER");
    // 200 is no multiple of 128. The next length is one, but 65536 blocks are one more than the
    // two bytes of n1 can count.
    EXPECT_EQ(store.save(path, {heap.id(), 200}), FsiStatus::bad_length);
    EXPECT_EQ(store.save(path, {heap.id(), 65536 * 128}), FsiStatus::bad_length);
    EXPECT_EQ(store.save(path, {HeapId{999}, 128}), FsiStatus::write_caller_heap);
    EXPECT_EQ(store.save(directory.path(), {}), FsiStatus::file_refused);
    EXPECT_EQ(store.save(directory / "missing/test.gs", {}), FsiStatus::file_open);
    {
        // The hold lasts to the end of this scope, so the save after it fails for its length and
        // not for the lock.
        const auto hold = FileHold::take(files, path);
        EXPECT_EQ(save(), FsiStatus::file_locked);
    }
    // 130 blobs of 65535 bytes make 8519550, above the 65535 * 128 = 8388480 that the two bytes of
    // n2 can express.
    for (int i = 0; i < 130; ++i) store.put_object_blob(*store.add_object({}, unnamed_record), ByteBuffer(65535));
    EXPECT_EQ(save(), FsiStatus::bad_length);
    EXPECT_EQ(store.object(owner("MAIN"))->title, "Orders");
    EXPECT_EQ(saved_file(), old);
}

TEST_F(Saving, TheReaderAndWriterWorkOnACallersOwnHeaps) {
    ASSERT_EQ(save(), ok);
    const std::string before = dump(store);
    const Library library(runtime);
    HeapService& heaps = runtime.heaps;
    store::ScreensetControlRecord record{.object_heap = heaps.open(),
                                         .data_heap = heaps.open(),
                                         .blob_heap = heaps.open(),
                                         .field_heap = heaps.open(),
                                         .name_heap = heaps.open(),
                                         .dependency_heap = heaps.open()};
    store::NameHashTable buckets;
    ByteBuffer name = text_bytes(path);
    // `name` is declared first and so outlives the address that refers to it.
    const ScopedAddress address(runtime.addresses, name);
    FileDescriptorBlock descriptor{.file_name = address.get()};
    const auto run = [&](const char* entry_name, auto& control) {
        // The programs get the bytes of four records and report through the status in the first
        // one.
        runtime.programs.call(entry_name,
                              {bytes_of(control), bytes_of(record), bytes_of(buckets), bytes_of(descriptor)});
        return control.status.value();
    };

    // Preset to a failure, so that ok can only come from the program.
    store::LoadControlBlock loading{.status = FsiStatus::locked};
    ASSERT_EQ(run("fsisload", loading), ok);
    store::SaveControlBlock saving{
        .image_heap = heap.id(), .spare_heap = heaps.open(), .fresh_data_heap = heaps.open()};
    // One of the heaps the program needs has not been given yet, and it says so.
    EXPECT_EQ(run("fsissave", saving), FsiStatus::open_heap);
    saving.fresh_blob_heap = heaps.open();
    ASSERT_EQ(run("fsissave", saving), ok);

    for (const HeapId spent : {saving.spare_heap, record.data_heap, record.blob_heap}) heaps.close(spent);
    // The compacted data and blobs are in the fresh heaps, so the record has to name these before
    // the call that writes.
    record.data_heap = saving.fresh_data_heap;
    record.blob_heap = saving.fresh_blob_heap;
    saving.mode = store::SaveMode::write;
    // With the first file gone, the load below can only read what this call writes.
    files.remove(path);
    ASSERT_EQ(run("fsissave", saving), ok);
    ASSERT_EQ(store.load(path).status, ok);
    EXPECT_EQ(dump(store), before);
}

}  // namespace
}  // namespace qv::test
