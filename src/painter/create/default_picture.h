// The picture that a new entry field or selection box starts with.
#pragma once

#include "painter/settings/options.h"

namespace qv::painter {

struct FieldPicture {
    FemListArea area;
    std::uint16_t size = 0;  ///< Of the field, in bytes.
};

/// Nothing when the text is no picture.
std::optional<FieldPicture> parse_picture(std::string_view text);

/// The configured one, unless it is none.
FieldPicture default_picture(const Options& options);

}  // namespace qv::painter
