/*
 * Shows in the host window how far the loading of a page has come. The constructor creates the bar
 * and draws the line, and the destructor takes away whichever of them is there. `show_reading` and
 * `show_drawing` map their counts to one percentage, reading from 0 to 60 and drawing from 60 to
 * 100, and `show` passes it to the bar.
 */
#include "auxiliary/help/loading_display.h"

namespace qv::help {
namespace {

constexpr int reading_share = 60;

constexpr int bar_height = 100;
constexpr int widest_bar = 1600;
constexpr int bar_margin = 50;
constexpr int bar_rise = 60;
constexpr int text_above_bar = 140;
constexpr int text_drop_without_bar = 170;

// Multiplies before dividing, so that 512 of 1024 gives 30 of 60 and not 0. A total of 0 must not
// reach the division.
int share_of(int whole, std::size_t done, std::size_t total) {
    return total == 0 ? 0 : static_cast<int>(static_cast<std::size_t>(whole) * done / total);
}

}  // namespace

LoadingDisplay::LoadingDisplay(GuiClient& gui, GuiHandle host, GuiSize size, int char_height, bool with_progress_bar,
                               std::string_view text)
    : gui_(gui), host_(host) {
    // A host 1000 wide gets a bar of 900 at x 50, one 2000 wide a bar of 1600 at x 200.
    const int bar_width = std::clamp(size.width - 2 * bar_margin, 0, widest_bar);
    const GuiPoint bar_place{(size.width - bar_width) / 2, (size.height - bar_rise + char_height) / 2};
    if (with_progress_bar) create_progress_bar({bar_place.x, bar_place.y, bar_width, bar_height});

    // Looks at the handle and not at the flag, so the text also moves down when the bar could not
    // be created.
    const int drop = progress_bar_ == GuiHandle::none ? text_drop_without_bar : 0;
    // A line that cannot be measured starts where the bar does, rather than at the middle of the host.
    const auto measured = gui_.texts.measure(host_, text);
    text_position_ = GuiPoint{measured ? (size.width - measured->width) / 2 : bar_place.x,
                              bar_place.y + drop - text_above_bar - char_height};
    // What could not be drawn is not erased: the host may hold a text of its own at that place.
    if (gui_.texts.draw(host_, *text_position_, text) != Lat2Status::ok) text_position_.reset();
}

LoadingDisplay::~LoadingDisplay() {
    if (progress_bar_ != GuiHandle::none) gui_.windows.destroy(progress_bar_);
    if (text_position_) gui_.texts.erase(host_, *text_position_);
}

void LoadingDisplay::show_reading(std::size_t done, std::size_t total) {
    show(share_of(reading_share, done, total));
}

void LoadingDisplay::show_drawing(std::size_t done, std::size_t total) {
    show(reading_share + share_of(100 - reading_share, done, total));
}

void LoadingDisplay::create_progress_bar(const GuiRect& bounds) {
    progress_bar_ = gui_.controls.create_progress(host_, bounds).value_or(GuiHandle::none);
    if (const auto colour = gui_.colours.find("LIGHT BLUE"))
        gui_.colours.set(progress_bar_, ColourRole::foreground, *colour);
    gui_.windows.show(progress_bar_);
}

void LoadingDisplay::show(int percent) {
    // The bar is touched only when the whole percentage changes. The count starts at 0, so a first
    // 0 draws nothing.
    if (progress_bar_ == GuiHandle::none || std::exchange(percent_shown_, percent) == percent) return;
    gui_.controls.set_progress(progress_bar_, percent, std::to_string(percent) + '%');
    gui_.input.yield();
}

}  // namespace qv::help
