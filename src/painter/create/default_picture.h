// The picture that a new entry field or selection box starts with.
#pragma once

#include "painter/picture/field_picture.h"
#include "painter/settings/options.h"

namespace qv::painter {

/// The configured one, unless it is none.
FieldPicture default_picture(const Options& options);

}  // namespace qv::painter
