/*
 * Gives, for a symbol's class, the set of classes that may stand anywhere before it, which the
 * scanner compares with all that it has seen so far. A class left out of a set is thus barred from
 * the whole text before the symbol, not just from the neighbouring place.
 */
#include "painter/picture/symbol_class.h"

namespace qv::picture {

SymbolClasses allowed_before(SymbolClass symbol) {
    using enum SymbolClass;
    using Set = SymbolClasses;
    constexpr Set inserts{blank, zero, slash, insertion};
    constexpr Set prefixes{leading_sign, currency};
    constexpr Set points{decimal_point, assumed_point, scaling_before_digits};
    constexpr Set suppression{suppression_left, suppression_right};
    constexpr Set floating_currency{floating_currency_left, floating_currency_right};
    constexpr Set integer_part =
        inserts | prefixes | Set{suppression_left, floating_sign_left, floating_currency_left, nine};

    switch (symbol) {
    case blank:
    case zero:
    case slash: return inserts | prefixes | points | digit_classes | Set{character};
    case insertion: return inserts | prefixes | points | digit_classes;
    case decimal_point: return integer_part;
    // Nothing may come before either of these, so they stand first.
    case leading_sign:
    case operational_sign: return {};
    case trailing_sign:
    case credit_debit:
        return inserts | points | suppression | floating_currency | Set{currency, nine, scaling_after_digits};
    case currency: return {leading_sign};
    // Without `nine` here Z9 is a picture and 9Z is not.
    case suppression_left: return inserts | prefixes | Set{suppression_left};
    case suppression_right: return inserts | prefixes | points | suppression;
    case floating_sign_left: return inserts | Set{currency, floating_sign_left};
    case floating_sign_right: return inserts | points | Set{currency, floating_sign_left, floating_sign_right};
    case floating_currency_left: return inserts | Set{leading_sign, floating_currency_left};
    case floating_currency_right: return inserts | points | floating_currency | Set{leading_sign};
    case nine: return integer_part | points | Set{character, operational_sign};
    // No point or S is listed, so letters cannot join a signed or scaled number, as in S9X.
    case character: return {blank, zero, slash, nine, character};
    case assumed_point:
    // Ps are listed but no point is: 99PV passes and 99VP is refused.
    case scaling_after_digits: return integer_part | Set{operational_sign, scaling_after_digits};
    case scaling_before_digits: return prefixes | Set{operational_sign, assumed_point, scaling_before_digits};
    }
    return {};
}

}  // namespace qv::picture
