/*
 * Checks heaps that grow as they are written, both singly and through the service that hands out
 * their ids. A closed id must not reach a heap opened later.
 */
#include "runtime/heap_service.h"

#include <gtest/gtest.h>

#include "support/hex.h"

namespace qv {
namespace {

TEST(Heaps, BytesNeverWrittenReadAsZero) {
    HeapService heaps;
    const HeapId id = heaps.open();
    ASSERT_TRUE(heaps.write(id, 0, as_bytes("a")));
    ASSERT_TRUE(heaps.write(id, 3, as_bytes("b")));

    ByteBuffer bytes(6, 0xFF);
    // The read covers the gap at 1 and 2 and runs past the end at 4, overwriting the 0xFF filling
    // with zeros.
    ASSERT_TRUE(heaps.read(id, 0, bytes));
    EXPECT_EQ(test::hex(bytes), "61 00 00 62 00 00");
}

TEST(Heaps, AWriteAcrossTheEndOverwritesWhatWasThereAndGrowsByTheRest) {
    VirtualHeap heap;
    ASSERT_TRUE(heap.write(0, as_bytes("abcd")));
    ASSERT_TRUE(heap.write(2, as_bytes("XYZ")));
    EXPECT_EQ(as_text(heap.contents()), "abXYZ");
    ASSERT_TRUE(heap.write(1, as_bytes("q")));
    EXPECT_EQ(as_text(heap.contents()), "aqXYZ");
}

TEST(Heaps, AWildOffsetIsRefusedWithoutGrowing) {
    VirtualHeap heap;
    EXPECT_FALSE(heap.write(UINT32_MAX, as_bytes("a")));
    // Offset plus length would wrap round to 1 here and pass a simple check of the end.
    EXPECT_FALSE(heap.write(SIZE_MAX, as_bytes("ab")));
    EXPECT_EQ(heap.size(), 0U);
}

TEST(Heaps, AClosedIdReachesNoOtherHeap) {
    HeapService heaps;
    // The temporary heap is closed at the end of this statement; just its id survives.
    const HeapId closed = ScopedHeap(heaps).id();
    const ScopedHeap next(heaps);

    EXPECT_FALSE(heaps.write(closed, 0, as_bytes("a")));
    EXPECT_FALSE(heaps.close(closed));
    EXPECT_EQ(heaps.open_count(), 1U);
}

TEST(Heaps, IdsStayDistinctUntilTheyRunOut) {
    HeapService heaps;
    // This uses up every 16-bit id but one.
    for (int i = 0; i < 65535; ++i) ASSERT_NE(heaps.open(), HeapId::none);
    EXPECT_FALSE(ScopedHeap(heaps));

    heaps.close(HeapId{700});
    EXPECT_EQ(heaps.open(), HeapId{700});
}

}  // namespace
}  // namespace qv
