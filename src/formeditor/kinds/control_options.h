// The word `options` of a control's record, for the kinds that pack several things into it.
#pragma once

#include <cstdint>

namespace qv::formeditor::options {

inline constexpr std::uint16_t low_byte = 0xFF;
inline constexpr int high_byte_shift = 8;

/// An entry field has its attributes in the low byte and its alignment in these bits of the high one.
inline constexpr std::uint16_t alignment_mask = 0x3;
inline constexpr std::uint16_t has_display_text = 0x4000;

/// A list box has its attributes in the low byte: these bits from its record, the others from the kind area.
inline constexpr std::uint16_t list_record_bits = 0x0F;
/// A selection box has its type in these bits and its attributes in the high byte.
inline constexpr std::uint16_t selection_type_bits = 0x0F;
/// Of both.
inline constexpr std::uint16_t has_items = 0x8000;

}  // namespace qv::formeditor::options
