// A run-time for one test: real services over a directory of its own, which is also its home directory.
#pragma once

#include "runtime/runtime.h"
#include "support/faulty_file_system.h"
#include "support/temporary_directory.h"

namespace qv::test {

struct RecordingConsole : Console {
    void write_line(std::string_view line) override { lines.emplace_back(line); }
    void write_output(std::string_view line) override { output.emplace_back(line); }

    std::vector<std::string> lines;   ///< Of standard error.
    std::vector<std::string> output;  ///< Of standard output.
};

/// Fixtures derive from this. Of the process's variables it takes none, so that a developer's settings change nothing.
struct TestRuntime {
    TestRuntime() {
        runtime.environment.set("HOME", directory.path());
        runtime.environment.set("QVGDIR", installation_directory() + "/share/quovant");
    }

    TemporaryDirectory directory;
    FaultyFileSystem files;
    RecordingConsole console;
    Runtime runtime{files, console, Environment{}};
};

}  // namespace qv::test
