// The `qvpaint` executable: a thin caller of the library's painter.
#include <malloc.h>
#include <quovant.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    // A save builds and drops buffers the size of the screenset several times over. Kept in the heap, rather than
    // handed back to the system and faulted in afresh, they cost a batch save a good part of its time.
    constexpr int kept_bytes = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kept_bytes);
    mallopt(M_TRIM_THRESHOLD, kept_bytes);
    std::string words;
    for (int i = 1; i < argc; ++i) words.append(argv[i]).push_back('\0');

    int32_t status = EXIT_FAILURE;
    const qv_argument blocks[] = {{words.data(), words.size()}, {&status, sizeof status}};
    qv_call("qvpaint", blocks, std::size(blocks));
    return status;
}
