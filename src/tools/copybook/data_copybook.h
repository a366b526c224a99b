// The copybook through which an application sees a screenset's data block: one record in fixed-format COBOL.
#pragma once

#include "interfaces/db_head_record.h"
#include "interfaces/master_field.h"
#include "interfaces/painter/sibling_blocks.h"

namespace qv::tools {

/// `fields` are in the order of the data block, each group before its members.
std::string data_copybook(std::span<const MasterField> fields, const DbHeadRecord& header,
                          const CopybookOptionFlags& options);

}  // namespace qv::tools
