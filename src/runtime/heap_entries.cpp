#include "runtime/heap_entries.h"

namespace qv {
namespace {

using Id = Native<HeapId>;
using Count = Native<std::uint32_t>;

void report(Bytes status, bool succeeded) {
    copy_padded(as_bytes(succeeded ? "00" : "90"), slice(status, 0, 2));
}

template <typename Transfer>
Entry transfer_entry(HeapService& heaps, Transfer transfer) {
    return entry([&heaps, transfer](Id& id, Count& offset, Count& length, Bytes buffer, Bytes status) {
        if (buffer.size() < length) return CallOutcome::block_too_short;
        report(status, (heaps.*transfer)(id, offset, buffer.first(length)));
        return CallOutcome::called;
    });
}

}  // namespace

void add_heap_entries(ProgramTable& programs, HeapService& heaps) {
    const auto open = [&heaps](Id& id, Text<2>& status) {
        id = heaps.open();
        report(bytes_of(status), id != HeapId::none);
    };
    const auto close = [&heaps](Id& id, Bytes status) { report(status, heaps.close(id)); };

    programs.add("CBL_OPEN_VFILE", entry(open));
    programs.add("CBL_READ_VFILE", transfer_entry(heaps, &HeapService::read));
    programs.add("CBL_WRITE_VFILE", transfer_entry(heaps, &HeapService::write));
    programs.add("CBL_CLOSE_VFILE", entry(close));
}

}  // namespace qv
