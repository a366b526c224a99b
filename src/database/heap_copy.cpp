/*
 * Copies a range between two heaps through a 512-byte buffer, piece by piece, so what was written
 * before a failure stays written.
 */
#include "database/heap_copy.h"

namespace qv::database {

HeapCopyStatus copy_heap_range(HeapService& heaps, HeapPosition from, HeapPosition to, std::size_t length) {
    if (length == 0) return HeapCopyStatus::nothing_to_copy;

    std::array<std::uint8_t, 512> buffer;
    for (std::size_t done = 0; done < length; done += buffer.size()) {
        // The last piece is shorter: 1000 bytes go as 512 and then 488.
        const Bytes piece = slice(Bytes(buffer), 0, length - done);
        if (!heaps.read(from.heap, from.offset + done, piece)) return HeapCopyStatus::not_read;
        if (!heaps.write(to.heap, to.offset + done, piece)) return HeapCopyStatus::not_written;
    }
    return HeapCopyStatus::copied;
}

}  // namespace qv::database
