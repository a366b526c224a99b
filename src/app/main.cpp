// The `qvpaint` executable: a thin caller of the library's painter.
#include <malloc.h>
#include <quovant.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

/// A save builds and drops buffers the size of the screenset several times over. Kept in the heap, rather than handed
/// back to the system and faulted in afresh, they cost a batch save a good part of its time; and the first part of
/// the heap is faulted in by huge pages where the system offers them, rather than a page at a time.
void prepare_heap() {
    constexpr int kept_bytes = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kept_bytes);
    mallopt(M_TRIM_THRESHOLD, kept_bytes);

    constexpr std::size_t first_part = std::size_t{8} << 20;
    constexpr std::uintptr_t huge_page = std::uintptr_t{2} << 20;
    void* const reserved = std::malloc(first_part);
    if (!reserved) return;
    const auto start = reinterpret_cast<std::uintptr_t>(reserved);
    const std::uintptr_t aligned = (start + huge_page - 1) & ~(huge_page - 1);
    // Only advice: a system without huge pages refuses it, and the heap works as before.
    ::madvise(reinterpret_cast<void*>(aligned), start + first_part - aligned, MADV_HUGEPAGE);
    std::free(reserved);
}

}  // namespace

int main(int argc, char** argv) {
    prepare_heap();
    std::string words;
    for (int i = 1; i < argc; ++i) words.append(argv[i]).push_back('\0');

    int32_t status = EXIT_FAILURE;
    const qv_argument blocks[] = {{words.data(), words.size()}, {&status, sizeof status}};
    qv_call("qvpaint", blocks, std::size(blocks));
    return status;
}
