// Feeds every file of a corpus directory to a fuzz target once, so that inputs found by fuzzing stay mended.
#include <cstdio>
#include <filesystem>

#include "runtime/posix_file_system.h"
#include "runtime/whole_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2) return 2;

    qv::PosixFileSystem files;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        std::printf("%s\n", entry.path().c_str());
        std::fflush(stdout);
        const auto input = qv::read_file(files, entry.path());
        if (!input) return 1;
        LLVMFuzzerTestOneInput(input->data(), input->size());
        ++replayed;
    }
    return replayed > 0 ? 0 : 1;
}
