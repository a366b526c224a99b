// Binary number fields that know their byte order and need no alignment.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace qv {

/// An integer or an enumeration, stored in `Order`. It reads and assigns like a plain `T` and starts as 0.
template <typename T, std::endian Order>
class Number {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);

public:
    constexpr Number() = default;
    constexpr Number(T value) : bytes_(ordered(std::bit_cast<Storage>(value))) {}

    constexpr T value() const { return std::bit_cast<T>(ordered(bytes_)); }
    constexpr operator T() const { return value(); }

    constexpr Number& operator+=(T amount) { return *this = static_cast<T>(value() + amount); }
    constexpr Number& operator-=(T amount) { return *this = static_cast<T>(value() - amount); }

private:
    using Storage = std::array<std::uint8_t, sizeof(T)>;

    static constexpr Storage ordered(const Storage& bytes) {
        if constexpr (Order == std::endian::native) return bytes;
        Storage reversed{};
        for (std::size_t i = 0; i < sizeof(T); ++i) reversed[i] = bytes[sizeof(T) - 1 - i];
        return reversed;
    }

    Storage bytes_{};
};

template <typename T>
using BigEndian = Number<T, std::endian::big>;

template <typename T>
using Native = Number<T, std::endian::native>;

/// The number that an enumerator stands for.
template <typename E>
constexpr std::underlying_type_t<E> number_of(E enumerator) {
    return static_cast<std::underlying_type_t<E>>(enumerator);
}

}  // namespace qv
