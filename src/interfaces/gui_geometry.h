// Places and sizes on the screen. The origin is the top left of the parent's client area, and y
// grows downwards. The GUI interface counts in generic units; the extension services count in pixels.
#pragma once

namespace qv {

struct GuiPoint {
    int x = 0;
    int y = 0;

    bool operator==(const GuiPoint&) const = default;
};

struct GuiSize {
    int width = 0;
    int height = 0;

    bool operator==(const GuiSize&) const = default;
};

struct GuiRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static constexpr GuiRect at(GuiPoint position, GuiSize size) {
        return {position.x, position.y, size.width, size.height};
    }
    static constexpr GuiRect between(int left, int top, int right, int bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr GuiPoint position() const { return {x, y}; }
    constexpr GuiSize size() const { return {width, height}; }
    /// The right and bottom edges lie just outside.
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }

    bool operator==(const GuiRect&) const = default;
};

inline constexpr int units_per_pixel = 4;

/// The character cell, in pixels, whatever font the desktop has.
inline constexpr GuiSize character_cell{8, 16};

}  // namespace qv
