// The GUI interface's records for drawn texts, fonts and colours.
#pragma once

#include "interfaces/lat2_window_records.h"

namespace qv {

/// A text drawn on a window, with y at its base line. The text is the next record.
struct Lat2TextRecord {
    Native<std::int32_t> x;
    Native<std::int32_t> y;
    Native<std::int32_t> right;  ///< Out: x plus the text's width.
    Reserved<4> before_length;
    Native<std::uint16_t> text_length;
    Native<std::uint16_t> ascent;   ///< Out.
    Native<std::uint16_t> descent;  ///< Out.
    std::uint8_t mode = 0;
    Reserved<1> after_mode;
};
static_assert(sizeof(Lat2TextRecord) == 24 && offsetof(Lat2TextRecord, text_length) == 16);

enum class FontFlag : std::uint32_t {
    fixed_sizes = 0x1,
    scalable = 0x2,
    bold = 0x100,
    italic = 0x200,
    underline = 0x400,
    strike_out = 0x800,
    outline = 0x1000,

    // These choose one of the interface's own fonts; the face and the size then do not count.
    system_proportional = 0x1000000,
    system_monospaced = 0x2000000,
    system_modifier = 0x4000000,
    system_default = 0x8000000,
};
using FontFlags = NativeFlags<FontFlag>;

struct Lat2FontRecord {
    FontFlags flags;
    Native<std::uint16_t> size;              ///< In points.
    Native<std::uint16_t> character_height;  ///< Out: in units, but from `font_cell` in pixels.
    Native<std::uint16_t> character_width;
    Reserved<4> before_count;
    Native<std::uint16_t> count;  ///< In the first of a list: records wanted; out: records found.
    Native<std::uint16_t> name_length;
    Text<255> name;
    Reserved<3> after_name;

    static Lat2FontRecord of(FontFlags flags, std::string_view face = {}, int points = 0) {
        return {.flags = flags, .size = to_word(points), .name_length = to_word(std::ssize(face)), .name = face};
    }
    std::string_view face() const { return trim_right(before_nul(name.first(name_length))); }
};
static_assert(sizeof(Lat2FontRecord) == 276 && offsetof(Lat2FontRecord, name) == 18);

enum class GuiColour : std::uint32_t { none = 0 };

/// The colour's name is the next record.
struct Lat2ColourRecord {
    Native<GuiColour> colour;
    Reserved<5> before_name_length;
    std::uint8_t name_length = 0;
    Native<std::uint16_t> count = 1;
    Reserved<6> before_shared;
    std::uint8_t shared = 1;
    Reserved<1> after_shared;
};
static_assert(sizeof(Lat2ColourRecord) == 20 && offsetof(Lat2ColourRecord, shared) == 18);

enum class ColourRole : std::uint32_t { foreground = 1, background = 2 };

/// Follows a two-byte count of such pairs, which is always 1.
struct Lat2ColourPair {
    Native<ColourRole> role;
    Native<GuiColour> colour;
};

}  // namespace qv
