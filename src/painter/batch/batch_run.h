// Does what a batch switch asks, for one screenset or for each line of a list, and reports on the console.
#pragma once

#include "painter/core/document.h"
#include "painter/exchange/data_copybook.h"
#include "painter/settings/command_line.h"
#include "painter/siblings/optional_tools.h"
#include "runtime/console.h"

namespace qv::painter {

class BatchRun {
public:
    BatchRun(FileSystem& files, Console& console, const MissedWrites& missed, SiblingPrograms& siblings,
             DatabaseClient& database, Document& document, ScreensetFile& screenset, DataCopybook& data_copybook,
             OptionalTools& optional_tools, Messages& messages)
        : files_(files),
          console_(console),
          missed_(missed),
          siblings_(siblings),
          database_(database),
          document_(document),
          screenset_(screenset),
          data_copybook_(data_copybook),
          optional_tools_(optional_tools),
          messages_(messages) {}

    /// True only when all was done.
    bool run(const CommandLine& line);

private:
    bool run_list(const Job& list);
    std::optional<std::vector<Job>> read_list(const Job& list, bool& complete);
    bool show_progress(std::size_t percentage, const std::string& name);

    /// False also when a file that the job writes on the way was not written.
    bool run_job(const Job& job);
    bool run_steps(const Job& job);
    FileArgument output_of(const Job& job, const std::string& input) const;
    bool act_on_loaded(const Job& job, const std::string& input);
    bool save(const FileArgument& file, SaveForm form = SaveForm::design);
    bool generate_texts(DbSaveFunction function, const std::string& input);
    bool generate_macro_copybook(const FileArgument& output);
    bool write_output_line(Action action, const FileArgument& output);
    bool export_text(const std::string& path);
    bool import_text(const std::string& input, const FileArgument& output);
    bool convert(const Job& job);
    bool not_available(std::string_view feature);

    FileSystem& files_;
    Console& console_;
    const MissedWrites& missed_;
    SiblingPrograms& siblings_;
    DatabaseClient& database_;
    Document& document_;
    ScreensetFile& screenset_;
    DataCopybook& data_copybook_;
    OptionalTools& optional_tools_;
    Messages& messages_;
    /// On a system without a graphical session each load is announced, as a console program's progress.
    bool announce_loads_ = false;
};

}  // namespace qv::painter
