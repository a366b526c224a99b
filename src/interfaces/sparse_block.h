// Large blocks whose fields are sparse or overlaid. Each field is declared once, with its type and offset:
//
//     inline constexpr Field<Flag, 20372> auto_properties;
//     if (data[auto_properties]) ...
#pragma once

#include <array>

#include "interfaces/bytes.h"

namespace qv {

template <Record T, std::size_t Offset>
struct Field {
    using Type = T;
    static constexpr std::size_t offset = Offset;
};

/// `Size` bytes, zero at first, reached through fields. A field that lies outside the block does not compile.
template <std::size_t Size>
class SparseBlock {
public:
    template <Record T, std::size_t Offset>
    T& operator[](Field<T, Offset>) {
        static_assert(fits(Size, Offset, sizeof(T)));
        return *reinterpret_cast<T*>(bytes_.data() + Offset);
    }

    template <Record T, std::size_t Offset>
    const T& operator[](Field<T, Offset>) const {
        static_assert(fits(Size, Offset, sizeof(T)));
        return *reinterpret_cast<const T*>(bytes_.data() + Offset);
    }

private:
    std::array<std::uint8_t, Size> bytes_{};
};

}  // namespace qv
