#include "platform/extension/selection_handles.h"

namespace qv::platform {
namespace {

constexpr int half = SelectionHandles::side / 2;

}  // namespace

SelectionHandles::SelectionHandles(const GuiRect& around) {
    const int left = around.x - half;
    const int centre = left + around.width / 2;
    const int right = left + around.width;
    const int top = around.y - half;
    const int middle = top + around.height / 2;
    const int bottom = top + around.height;
    const auto square = [](int x, int y) { return GuiRect{x, y, side, side}; };
    squares_ = {square(left, top),     square(centre, top),    square(right, top),   square(right, middle),
                square(right, bottom), square(centre, bottom), square(left, bottom), square(left, middle)};
}

SelectionHandles SelectionHandles::within(const GuiRect& rect) {
    return SelectionHandles({rect.x + half, rect.y + half, rect.width - side, rect.height - side});
}

SelectionHandle SelectionHandles::at(GuiPoint point) const {
    const auto hit = std::find_if(squares_.begin(), squares_.end(), [&](const GuiRect& square) {
        return point.x >= square.x && point.x <= square.right() && point.y >= square.y && point.y <= square.bottom();
    });
    return hit == squares_.end() ? SelectionHandle::none : static_cast<SelectionHandle>(hit - squares_.begin() + 1);
}

SizingCursor cursor_of(SelectionHandle handle) {
    switch (handle) {
    case SelectionHandle::top_left:
    case SelectionHandle::bottom_right: return SizingCursor::falling_diagonal;
    case SelectionHandle::top_right:
    case SelectionHandle::bottom_left: return SizingCursor::rising_diagonal;
    case SelectionHandle::top:
    case SelectionHandle::bottom: return SizingCursor::vertical;
    default: return SizingCursor::horizontal;
    }
}

}  // namespace qv::platform
