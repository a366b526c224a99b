// The files that are generated from the screenset for the application: copybooks, text resources, font definitions.
#pragma once

#include "interfaces/painter/exchange_blocks.h"
#include "painter/clients/tool_calls.h"
#include "painter/files/screenset_file.h"
#include "painter/resources/outside_writes.h"
#include "painter/state/notices.h"

namespace qv::painter {

class Generators {
public:
    Generators(SiblingPrograms& siblings, ToolCalls& tools, Screens& screens, DatabaseClient& database,
               PntToolBlock& tool, const Options& options, FileState& file, Header& header, ScreensetFile& screenset,
               const Labels& labels, Messages& messages, const Notices& notices, OutsideWrites& outside)
        : siblings_(siblings),
          tools_(tools),
          screens_(screens),
          database_(database),
          tool_(tool),
          options_(options),
          file_(file),
          header_(header),
          screenset_(screenset),
          labels_(labels),
          messages_(messages),
          notices_(notices),
          outside_(outside) {}

    /// These two ask for the file.
    void data_copybook();
    void macro_copybook();
    bool write_data_copybook(const std::string& path);

    void text_resources();
    void font_files();

private:
    void announce(const std::string& path);
    std::optional<std::string> choose_output(const std::string& extension);
    CopybookOptionFlags copybook_options(const DbHeadRecord& header) const;
    DbOutcome generate(DbSaveFunction function, std::string_view file_name);

    SiblingPrograms& siblings_;
    ToolCalls& tools_;
    Screens& screens_;
    DatabaseClient& database_;
    PntToolBlock& tool_;
    const Options& options_;
    FileState& file_;
    Header& header_;
    ScreensetFile& screenset_;
    const Labels& labels_;
    Messages& messages_;
    const Notices& notices_;
    OutsideWrites& outside_;
};

}  // namespace qv::painter
