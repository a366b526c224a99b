// One job of a batch run: loads the screenset that it names and does what its switch asks with it.
#pragma once

#include "painter/batch/batch_tools.h"
#include "painter/exchange/data_copybook.h"
#include "painter/siblings/optional_tools.h"
#include "runtime/console.h"

namespace qv::painter {

class BatchJob {
public:
    BatchJob(ScreensetFile& screenset, BatchTools& tools, DataCopybook& data_copybook, OptionalTools& optional_tools,
             PntToolBlock& tool, Console& console, const MissedWrites& missed)
        : screenset_(screenset),
          tools_(tools),
          data_copybook_(data_copybook),
          optional_tools_(optional_tools),
          tool_(tool),
          console_(console),
          missed_(missed) {}

    /// On a system without a graphical session each load and each save is announced, as a console program's progress.
    void announce_progress(bool announce) { announce_progress_ = announce; }
    /// False also when a file that the job writes on the way was not written.
    bool run(const Job& job);

private:
    bool run_steps(const Job& job);
    FileArgument output_of(const Job& job, const std::string& input) const;
    std::optional<std::string> output_path(const Job& job, const std::string& input);
    bool act_on_loaded(const Job& job, const std::string& input);
    bool write_output(Action action, const std::string& path);
    bool save_again(const std::string& input);
    bool save(const std::string& path, SaveForm form);

    ScreensetFile& screenset_;
    BatchTools& tools_;
    DataCopybook& data_copybook_;
    OptionalTools& optional_tools_;
    PntToolBlock& tool_;
    Console& console_;
    const MissedWrites& missed_;
    bool announce_progress_ = false;
};

}  // namespace qv::painter
