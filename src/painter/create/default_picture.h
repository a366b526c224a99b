// The picture that a new entry field or selection box starts with.
#pragma once

#include "interfaces/pic_parse_block.h"
#include "painter/settings/options.h"

namespace qv::painter {

struct FieldPicture {
    FemListArea area;
    std::uint16_t size = 0;  ///< Of the field, in bytes.
};

/// How the painter reads every picture: an operational sign takes a character of its own.
inline constexpr PicParseBlock painter_clauses{.sign_options = PicSignOption::separate};

/// Nothing when the text is no picture. `block` has the options with which it is read.
std::optional<FieldPicture> parse_picture(std::string_view text, PicParseBlock block = painter_clauses);

/// The configured one, unless it is none.
FieldPicture default_picture(const Options& options);

}  // namespace qv::painter
