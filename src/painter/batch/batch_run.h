// Does what a batch switch asks, for one screenset or for each line of a list, and reports on the console.
#pragma once

#include "painter/batch/batch_job.h"
#include "painter/core/document.h"
#include "painter/settings/command_line.h"

namespace qv::painter {

class BatchRun {
public:
    BatchRun(BatchJob& jobs, FileSystem& files, ScreensetFile& screenset, SiblingPrograms& siblings, PntToolBlock& tool,
             const Options& options, Messages& messages)
        : jobs_(jobs),
          files_(files),
          screenset_(screenset),
          siblings_(siblings),
          tool_(tool),
          options_(options),
          messages_(messages) {}

    /// True only when all was done.
    bool run(const CommandLine& line);

private:
    bool run_list(const Job& list);
    std::optional<std::vector<Job>> read_list(const Job& list, bool& complete);
    bool show_progress(std::size_t percentage, const std::string& name);

    BatchJob& jobs_;
    FileSystem& files_;
    ScreensetFile& screenset_;
    SiblingPrograms& siblings_;
    PntToolBlock& tool_;
    const Options& options_;
    Messages& messages_;
};

}  // namespace qv::painter
