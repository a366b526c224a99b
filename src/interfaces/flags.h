// Fields of option bits, and the two-byte yes-or-no field of a screenset's data block.
#pragma once

#include <initializer_list>

#include "interfaces/number.h"

namespace qv {

/// A set of the bits that the enumeration `E` names. Bits that it does not name are carried unchanged.
template <typename E, std::endian Order = std::endian::big>
class Flags {
public:
    using Bits = std::underlying_type_t<E>;

    constexpr Flags() = default;
    constexpr Flags(E flag) : bits_(number_of(flag)) {}
    constexpr Flags(std::initializer_list<E> flags) {
        for (const E flag : flags) set(flag);
    }
    /// The same bits in the other byte order.
    template <std::endian Other>
    constexpr Flags(Flags<E, Other> other) : bits_(other.bits()) {}

    static constexpr Flags from_bits(Bits bits) {
        Flags flags;
        flags.bits_ = bits;
        return flags;
    }

    constexpr Bits bits() const { return bits_; }
    constexpr bool has(E flag) const { return (bits() & number_of(flag)) != 0; }
    constexpr bool empty() const { return bits() == 0; }

    constexpr void set(E flag, bool on = true) {
        bits_ = static_cast<Bits>(on ? bits() | number_of(flag) : bits() & ~number_of(flag));
    }
    constexpr void clear(E flag) { set(flag, false); }

    constexpr Flags operator|(Flags other) const { return from_bits(static_cast<Bits>(bits() | other.bits())); }
    constexpr Flags operator&(Flags other) const { return from_bits(static_cast<Bits>(bits() & other.bits())); }
    constexpr bool operator==(const Flags& other) const { return bits() == other.bits(); }

private:
    Number<Bits, Order> bits_;
};

template <typename E>
using NativeFlags = Flags<E, std::endian::native>;

/// A big-endian word that holds 0 or 1.
class Flag {
public:
    constexpr Flag() = default;
    constexpr Flag(bool on) : word_(on ? 1 : 0) {}
    constexpr operator bool() const { return word_ != 0; }

private:
    BigEndian<std::uint16_t> word_;
};

}  // namespace qv
