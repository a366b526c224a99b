/*
 * Creates a window whose virtual area holds the whole page, draws each record of the document into
 * it once, and afterwards only moves the visible part. The constructor works out the scroll steps
 * and attaches the event callbacks; `draw` must follow, since it is what shows the window. Scroll
 * requests reach `scroll` from the owner, and the position is read from the window each time, not
 * kept here.
 */
#include "auxiliary/help/browser_window.h"

#include "auxiliary/help/scratch_window.h"

namespace qv::help {
namespace {

constexpr int underline_drop = 6;
constexpr int underscores_at_once = 256;

// A page smaller than the view still gets a virtual area as large as the view, which leaves
// nothing to scroll.
std::uint32_t virtual_length(int view, int page) {
    return static_cast<std::uint32_t>(std::max(view, page));
}

}  // namespace

BrowserWindow::BrowserWindow(GuiClient& gui, const StyleTable& styles, GuiHandle host, GuiSize view, Extent page)
    : gui_(gui), styles_(styles) {
    const Lat2ObjectRecord record{.bounds = Lat2Bounds::of(GuiRect::at({}, view)),
                                  .style = {WindowStyle::border, WindowStyle::scrolling},
                                  .virtual_width = virtual_length(view.width, std::min<int>(page.width, UINT16_MAX)),
                                  .virtual_height = virtual_length(view.height, page.height)};
    handle_ = gui.windows.create(host, record).value_or(GuiHandle::none);
    // After a failure the object stays empty and tests false: no steps are set and no callbacks
    // attached.
    if (!*this) return;

    const StyleMetrics normal = styles.metrics(Style::normal);
    line_step_ = {2 * normal.underscore_width, 2 * normal.char_height};
    // A page step keeps one line step of the old view in sight: with a view 400 high and
    // characters 16 high, the line step is 32 and the page step 368. A view smaller than a line
    // step still moves by 1.
    page_step_ = {std::max(view.width - line_step_.width, 1), std::max(view.height - line_step_.height, 1)};
    gui.controls.set_window_scroll_steps(handle_, Orientation::vertical, line_step_.height, page_step_.height);
    gui.controls.set_window_scroll_steps(handle_, Orientation::horizontal, line_step_.width, page_step_.width);
    listen_to(host);
}

BrowserWindow::~BrowserWindow() {
    // The callbacks go first, while the window they are attached to still exists.
    callbacks_.clear();
    if (*this) gui_.windows.destroy(handle_);
}

void BrowserWindow::draw(const Document& document, LoadingDisplay& loading, std::string_view page_folder) {
    for (std::size_t i = 0; i < document.records.size(); ++i) {
        loading.show_drawing(i, document.records.size());
        const LineRecord& record = document.records[i];
        if (record.style) {
            draw_text(record);
        } else {
            // A picture that cannot be created is passed over, and the rest of the page is still
            // drawn.
            static_cast<void>(
                gui_.resources.create_bitmap(handle_, {record.x, record.y}, picture_beside(page_folder, record.text)));
        }
    }
    // Shown only when everything is in place, so the page does not appear piece by piece.
    gui_.windows.show(handle_);
}

void BrowserWindow::scroll(ScrollAction action) {
    const auto window = gui_.windows.read(handle_);
    if (!window) return;
    // The furthest position is the virtual size less the visible part: 1000 high with 400 in view
    // ends at 600.
    const GuiPoint end{static_cast<int>(window->virtual_width) - window->bounds.width,
                       static_cast<int>(window->virtual_height) - window->bounds.height};
    const GuiPoint before{static_cast<int>(window->scroll_x), static_cast<int>(window->scroll_y)};

    GuiPoint to = before;
    switch (action) {
    case ScrollAction::line_left: to.x -= line_step_.width; break;
    case ScrollAction::line_right: to.x += line_step_.width; break;
    case ScrollAction::page_left: to.x -= page_step_.width; break;
    case ScrollAction::page_right: to.x += page_step_.width; break;
    case ScrollAction::left_end: to.x = 0; break;
    case ScrollAction::right_end: to.x = end.x; break;
    case ScrollAction::line_up: to.y -= line_step_.height; break;
    case ScrollAction::line_down: to.y += line_step_.height; break;
    case ScrollAction::page_up: to.y -= page_step_.height; break;
    case ScrollAction::page_down: to.y += page_step_.height; break;
    case ScrollAction::top:
    case ScrollAction::document_start: to.y = 0; break;
    case ScrollAction::bottom:
    case ScrollAction::document_end: to.y = end.y; break;
    }
    // Steps may overshoot at either end: 500 plus a page step of 368 gives 868, which is brought
    // back to 600. The lower limit is applied last, so the result is never negative, even if `end`
    // is.
    to = {std::max(std::min(to.x, end.x), 0), std::max(std::min(to.y, end.y), 0)};
    if (to != before) gui_.windows.scroll_to(handle_, to);
}

/// Keys may go to the window around a host that lies inside another.
void BrowserWindow::listen_to(GuiHandle host) {
    const bool inside_parent = !gui_.windows.read(host).value_or({}).style.has(WindowStyle::unclipped);
    const GuiHandle around = inside_parent ? gui_.windows.parent(host).value_or({}) : GuiHandle::none;
    for (const GuiHandle window : {host, handle_, around}) {
        if (window != GuiHandle::none) callbacks_.emplace_back(gui_.caller.programs(), window, browser_event_entry);
    }
}

void BrowserWindow::draw_text(const LineRecord& record) {
    gui_.fonts.set(handle_, styles_.font(*record.style));
    // Done before the test for text, because a rule is a record with an underline and nothing
    // else.
    if (record.underlined) underline(record);
    if (!record.text.empty()) gui_.texts.draw(handle_, {record.x, record.y}, record.text);
}

void BrowserWindow::underline(const LineRecord& record) {
    const int step = styles_.metrics(*record.style).underscore_width;
    // Stays short of the full width: with a step of 10, a width of 101 gives 10 underscores and a
    // width of 100 gives 9. A step of 0 draws nothing and avoids a division by zero.
    const int count = step > 0 ? (record.width - 1) / step : 0;
    // Long lines are drawn in parts; 600 underscores go out as 256, 256 and 88, each part starting
    // where the last one ended.
    for (int drawn = 0; drawn < count; drawn += underscores_at_once) {
        const std::string row(static_cast<std::size_t>(std::min(count - drawn, underscores_at_once)), '_');
        gui_.texts.draw(handle_, {record.x + drawn * step, record.y + underline_drop}, row);
    }
}

}  // namespace qv::help
