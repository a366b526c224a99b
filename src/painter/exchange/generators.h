// The files that the database generates from the screenset for the application: the macro copybook, the text
// resources and the font definitions.
#pragma once

#include "interfaces/painter/exchange_blocks.h"
#include "painter/core/messaging.h"
#include "painter/exchange/generated_output.h"
#include "painter/exchange/screenset_generation.h"
#include "painter/resources/outside_writes.h"
#include "painter/state/blocks.h"

namespace qv::painter {

class Generators {
public:
    Generators(GeneratedOutput& output, ScreensetGeneration& generation, SiblingPrograms& programs, Screens& screens,
               Messages& messages, FileState& file, PntToolBlock& tool, OutsideWrites& outside)
        : output_(output),
          generation_(generation),
          programs_(programs),
          screens_(screens),
          messages_(messages),
          file_(file),
          tool_(tool),
          outside_(outside) {}

    /// Asks for the file.
    void macro_copybook();
    void text_resources();
    void font_files();

private:
    GeneratedOutput& output_;
    ScreensetGeneration& generation_;
    SiblingPrograms& programs_;
    Screens& screens_;
    Messages& messages_;
    FileState& file_;
    PntToolBlock& tool_;
    OutsideWrites& outside_;
};

}  // namespace qv::painter
