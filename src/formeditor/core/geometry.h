// Positions on their way between the surface, the records and the caller's block.
#pragma once

#include <algorithm>
#include <cstdint>

#include "interfaces/gui_geometry.h"

namespace qv::formeditor {

constexpr void move_to(GuiRect& box, GuiPoint position) {
    box = GuiRect::at(position, box.size());
}

/// From a rectangle whose y is a base line, to what can be seen.
constexpr GuiRect raised(GuiRect box, int offset) {
    box.y -= offset;
    return box;
}

constexpr bool contains(const GuiRect& outer, const GuiRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

constexpr std::int16_t as_word(int value) {
    return static_cast<std::int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX));
}

/// Records hold nine digits.
constexpr std::int32_t stored_coordinate(int value) {
    return value % 1'000'000'000;
}

/// A position from a file, brought to where the arithmetic of the surface cannot overflow.
constexpr GuiPoint on_surface(GuiPoint stored) {
    constexpr int farthest = 1 << 20;
    return {std::clamp(stored.x, -farthest, farthest), std::clamp(stored.y, -farthest, farthest)};
}

}  // namespace qv::formeditor
