// The section that says which kinds of object are sized with a selection. Its keys are the names of the kinds.
#pragma once

#include "interfaces/painter/data_block.h"
#include "painter/messages/labels.h"
#include "painter/settings/config_file.h"

namespace qv::painter {

void read_scaling(const ConfigEntries& section, const Labels& labels, PntDataBlock& data);
ConfigEntries scaling_entries(const Labels& labels, const PntDataBlock& data);

}  // namespace qv::painter
