// The classes of PICTURE symbols, and which may follow which. A symbol's class depends on where it stands: the same
// "+" can be a leading sign, a trailing sign or part of a floating string.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace qv::picture {

enum class SymbolClass {
    blank,
    zero,
    slash,
    insertion,  ///< Whichever of "," and "." is not the decimal point.
    decimal_point,
    leading_sign,
    trailing_sign,
    credit_debit,
    currency,
    suppression_left,  ///< Z or *; left and right are of the decimal point.
    suppression_right,
    floating_sign_left,
    floating_sign_right,
    floating_currency_left,
    floating_currency_right,
    nine,
    character,  ///< X, A, N or G.
    operational_sign,
    assumed_point,
    scaling_after_digits,
    scaling_before_digits,
};

class SymbolClasses {
public:
    constexpr SymbolClasses() = default;
    constexpr SymbolClasses(std::initializer_list<SymbolClass> classes) {
        for (const SymbolClass member : classes) add(member);
    }

    constexpr void add(SymbolClass member) { bits_ |= bit(member); }
    constexpr void remove(SymbolClass member) { bits_ &= ~bit(member); }

    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool has(SymbolClass member) const { return (bits_ & bit(member)) != 0; }
    constexpr bool has_any(SymbolClasses others) const { return (bits_ & others.bits_) != 0; }
    constexpr bool has_only(SymbolClasses others) const { return (bits_ & ~others.bits_) == 0; }

    constexpr SymbolClasses operator|(SymbolClasses others) const {
        others.bits_ |= bits_;
        return others;
    }

private:
    static constexpr std::uint32_t bit(SymbolClass member) { return 1U << static_cast<unsigned>(member); }

    std::uint32_t bits_ = 0;
};

/// A picture of only these is not edited.
inline constexpr SymbolClasses plain_classes{SymbolClass::nine,
                                             SymbolClass::character,
                                             SymbolClass::operational_sign,
                                             SymbolClass::assumed_point,
                                             SymbolClass::scaling_after_digits,
                                             SymbolClass::scaling_before_digits};

/// Each of these can show a digit.
inline constexpr SymbolClasses digit_classes{SymbolClass::suppression_left,
                                             SymbolClass::suppression_right,
                                             SymbolClass::floating_sign_left,
                                             SymbolClass::floating_sign_right,
                                             SymbolClass::floating_currency_left,
                                             SymbolClass::floating_currency_right,
                                             SymbolClass::nine};

/// The classes that may stand anywhere before a symbol of this class.
SymbolClasses allowed_before(SymbolClass symbol);

}  // namespace qv::picture
