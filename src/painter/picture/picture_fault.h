// Which rule a refused picture breaks, so that the person is told more than that it is refused.
#pragma once

#include <optional>
#include <string>

#include "interfaces/pic_parse_block.h"

namespace qv::painter {

enum class PictureRule {
    not_a_symbol,        ///< The symbol is a character that no picture has.
    one_point,           ///< A second V or decimal point.
    sign_first,          ///< S stands once, at the start.
    no_count,            ///< S, V, the decimal point, CR and DB take no count.
    credit_debit,        ///< C stands only in CR, and D only in DB.
    one_sign_kind,       ///< + and - mixed.
    one_fill_kind,       ///< Z and * mixed.
    wide_letters_alone,  ///< N or G with X or A, or N with G.
    out_of_place,        ///< The symbol cannot follow what stands before it.
    no_position,         ///< Nothing that holds a character.
    graphic_only,        ///< A G picture has only G and B.
    justified,
    blank_when_zero,
    too_many_digits,
    too_complex,
    count_too_large,
    count_zero,
    count_not_closed,
    too_large,
    too_long,  ///< More characters than a control keeps.
};

struct PictureFault {
    PictureRule rule;
    std::string symbol;  ///< The symbol refused, as written; empty when the whole picture is at fault.
};

/// Nothing when `block`, as `picparse` left it, accepted `text`.
std::optional<PictureFault> picture_fault(std::string_view text, const PicParseBlock& block);

}  // namespace qv::painter
