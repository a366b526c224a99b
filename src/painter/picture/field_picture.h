// A field's picture as the painter keeps it on a control: the text, its class and descriptor, and the field's size.
#pragma once

#include "interfaces/fem_records.h"
#include "interfaces/pic_parse_block.h"
#include "interfaces/result.h"
#include "painter/picture/picture_fault.h"

namespace qv::painter {

struct FieldPicture {
    FemListArea area;
    std::uint16_t size = 0;  ///< Of the field, in bytes.
};

/// How the painter reads every picture: an operational sign takes a character of its own.
inline constexpr PicParseBlock painter_clauses{.sign_options = PicSignOption::separate};

/// The rule that the text breaks when it is no picture. `block` has the options with which it is read.
Result<FieldPicture, PictureFault> parse_picture(std::string_view text, PicParseBlock block = painter_clauses);

}  // namespace qv::painter
