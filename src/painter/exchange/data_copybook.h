// The copybook of the data block, which the application's program includes, written by the copybook generator.
#pragma once

#include "painter/core/header.h"
#include "painter/core/messaging.h"
#include "painter/exchange/generated_output.h"
#include "painter/settings/options.h"
#include "painter/state/blocks.h"

namespace qv::painter {

class DataCopybook {
public:
    DataCopybook(GeneratedOutput& output, SiblingPrograms& programs, Messaging& messaging, Header& header,
                 const Options& options, FileState& file, PntToolBlock& tool)
        : output_(output),
          programs_(programs),
          messaging_(messaging),
          header_(header),
          options_(options),
          file_(file),
          tool_(tool) {}

    /// Asks for the file.
    void generate();
    bool write(const std::string& path);

private:
    CopybookOptionFlags copybook_options(const DbHeadRecord& header) const;

    GeneratedOutput& output_;
    SiblingPrograms& programs_;
    Messaging& messaging_;
    Header& header_;
    const Options& options_;
    FileState& file_;
    PntToolBlock& tool_;
};

}  // namespace qv::painter
