// Shows how far a generator has come through the screenset's objects, and takes the display away at the end.
#pragma once

#include "interfaces/progress_block.h"
#include "runtime/runtime.h"

namespace qv::database {

/// The numbers of the message set "qvdbtask".
enum class Task : unsigned {
    renumbering = 1,
    collecting_texts = 2,
    numbering_new_texts = 3,
    writing_copybook = 4,
    writing_texts = 5,
    finding_numbers = 6,
};

class Progress {
public:
    Progress(Runtime& runtime, std::size_t steps) : runtime_(runtime), steps_(std::max<std::size_t>(steps, 1)) {}
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void begin(Task task, std::string_view file_name = {});
    void step();

private:
    void show(std::size_t percentage);

    Runtime& runtime_;
    std::size_t steps_;
    std::size_t done_ = 0;
    ProgressBlock block_;
};

}  // namespace qv::database
