// The picture of an entry field or selection box, between the caller's records and the stored format.
#pragma once

#include "formeditor/core/control_table.h"

namespace qv::formeditor {

FieldFormat format_of(const FemListArea& picture);
/// From the kind area and the third record. It has no picture unless the attributes say so.
FieldFormat wanted_format(const Call& call);
void answer_format(const FieldFormat& format, const Call& call);
std::optional<FieldFormat> stored_format(const Control& control);

}  // namespace qv::formeditor
