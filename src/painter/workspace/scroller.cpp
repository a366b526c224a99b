/*
 * Keeps one position per axis, counted in scroll units, and turns both into a place for the
 * workspace window. Requests change a position first and then go through apply(), which sets the
 * two scroll bars and moves the workspace. attach() has to come before the rest, since it supplies
 * the handles, the unit and the ranges.
 */
#include "painter/workspace/scroller.h"

namespace qv::painter {

void Scroller::attach(GuiHandle main_window, GuiHandle workspace, GuiSize workspace_size, GuiSize unit) {
    constexpr int rows_below = 2;
    main_window_ = main_window;
    workspace_ = workspace;
    // At least 1 each way, because set_visible_size() divides by the unit.
    unit_ = {std::max(unit.width, 1), std::max(unit.height, 1)};
    horizontal_ = {.end = workspace_size.width};
    // With a height of 50 the range ends at 52, so a page of 20 can begin at 32 at the furthest.
    vertical_ = {.end = workspace_size.height + rows_below};
}

void Scroller::set_visible_size(GuiSize size) {
    const auto set_page = [&](ScrollAxis& axis, Orientation orientation, int page) {
        axis.page = page;
        // Clamps the old position to the new page: with an end of 52, position 32 falls back to 22
        // when the page grows from 20 to 30.
        axis.move_to(axis.position);
        gui_.controls.set_window_scroll_range(main_window_, {.orientation = orientation,
                                                             .maximum = to_word(axis.end),
                                                             .position = to_word(axis.position),
                                                             .page = to_word(page)});
    };
    set_page(horizontal_, Orientation::horizontal, size.width / unit_.width);
    set_page(vertical_, Orientation::vertical, size.height / unit_.height);
    apply();
}

void Scroller::scroll(Notification request, int thumb) {
    // Steps are clamped too: a page up of 20 from position 3 stops at 0.
    const auto step = [](ScrollAxis& axis, int distance) { axis.move_to(axis.position + distance); };
    switch (request) {
    case Notification::line_up: step(vertical_, -1); break;
    case Notification::line_down: step(vertical_, 1); break;
    case Notification::page_up: step(vertical_, -vertical_.page); break;
    case Notification::page_down: step(vertical_, vertical_.page); break;
    case Notification::vertical_thumb: vertical_.move_to(thumb); break;
    case Notification::line_left: step(horizontal_, -1); break;
    case Notification::line_right: step(horizontal_, 1); break;
    case Notification::page_left: step(horizontal_, -horizontal_.page); break;
    case Notification::page_right: step(horizontal_, horizontal_.page); break;
    case Notification::horizontal_thumb: horizontal_.move_to(thumb); break;
    case Notification::none: return;
    }
    apply();
}

void Scroller::scroll_to_origin() {
    horizontal_.position = vertical_.position = 0;
    apply();
}

void Scroller::apply() {
    gui_.controls.set_window_scroll_position(main_window_, Orientation::horizontal, horizontal_.position,
                                             horizontal_.page);
    gui_.controls.set_window_scroll_position(main_window_, Orientation::vertical, vertical_.position, vertical_.page);
    // The workspace moves against the scrolling: position 3 with a unit height of 16 puts its top
    // at -48.
    gui_.windows.move(workspace_, {-origin().x, -origin().y});
}

}  // namespace qv::painter
