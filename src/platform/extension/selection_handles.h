// The eight squares around a rectangle, in pixels.
#pragma once

#include <array>

#include "interfaces/window_system.h"
#include "interfaces/winx_parm_block.h"

namespace qv::platform {

class SelectionHandles {
public:
    static constexpr int side = 6;

    /// Centred on the corners and on the middles of the edges.
    explicit SelectionHandles(const GuiRect& around = {});
    /// Just inside the rectangle.
    static SelectionHandles within(const GuiRect& rect);

    /// In the order of `SelectionHandle`.
    const std::array<GuiRect, 8>& squares() const { return squares_; }
    /// The first that holds the point. The pixels just right of and below a square count too.
    SelectionHandle at(GuiPoint point) const;

private:
    std::array<GuiRect, 8> squares_;
};

SizingCursor cursor_of(SelectionHandle handle);

}  // namespace qv::platform
