// The product, and what it can do on this system. The product box shows the first fields.
#pragma once

#include "interfaces/painter/data_block.h"

namespace qv::pnt {

inline constexpr Field<Text<16>, 20005> product_name;
inline constexpr Field<Text<6>, 20021> painter_version;
inline constexpr Field<Text<40>, 27537> registered_user;
inline constexpr Field<Text<40>, 27577> registered_company;
inline constexpr Field<Text<20>, 27617> version_line;
inline constexpr Field<Text<50>, 26592> platform_text;

inline constexpr Field<BigEndian<std::uint16_t>, 20060> os_code;
inline constexpr Field<Flag, 20048> double_byte_support;
inline constexpr Field<Flag, 20062> without_bars;
inline constexpr Field<std::uint8_t, 27042> dynamic_menus;
inline constexpr Field<Flag, 21470> notebooks_available;
inline constexpr Field<Flag, 21651> ole_available;

// Texts of the painter's message set, for the screenset's lists and labels.
inline constexpr Field<std::array<Text<64>, 19>, 22137> tool_bar_help_texts;
inline constexpr Field<std::array<Text<64>, 15>, 23353> alignment_bar_help_texts;
inline constexpr Field<std::array<Text<32>, 21>, 24313> palette_texts;
inline constexpr Field<std::array<Text<64>, 3>, 24985> selection_help_texts;
inline constexpr Field<std::array<Text<64>, 2>, 25177> order_help_texts;

}  // namespace qv::pnt
