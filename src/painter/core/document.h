// The screenset being worked on: its blocks, how the painter is set to work on it, whether it has changed, and its
// header. Most features that change the screenset take this together. The options are only read through it: the few
// that set them take them on their own.
#pragma once

#include "painter/core/header.h"
#include "painter/settings/options.h"
#include "painter/state/blocks.h"
#include "painter/state/file_state.h"

namespace qv::painter {

struct Document {
    PntDataBlock& data;
    PntToolBlock& tool;
    const Options& options;
    FileState& file;
    Header& header;
};

}  // namespace qv::painter
