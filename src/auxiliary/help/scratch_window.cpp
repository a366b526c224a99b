/*
 * Measures text and pictures for the layout by means of a window that holds the current font.
 * `ScratchWindow` owns that window and destroys it at its end; `WindowTypesetter` only refers to
 * it and to the style table, so both must outlive it.
 */
#include "auxiliary/help/scratch_window.h"

namespace qv::help {

ScratchWindow::ScratchWindow(GuiClient& gui, GuiSize size)
    : gui_(gui),
      handle_(gui.windows.create(GuiHandle::none, {.bounds = Lat2Bounds::of(GuiRect::at({}, size))}).value_or({})),
      width_(size.width) {}

ScratchWindow::~ScratchWindow() {
    if (*this) gui_.windows.destroy(handle_);
}

int WindowTypesetter::width(Style style, std::string_view text) {
    select(style);
    return gui_.texts.measure(window_.handle(), text).value_or({}).width;
}

std::size_t WindowTypesetter::fit(Style style, std::string_view text, int room) {
    select(style);
    // The room is passed as the position that leaves it free on the right: in a window 800 wide, a
    // room of 300 gives 500.
    return static_cast<std::size_t>(gui_.texts.fit(window_.handle(), window_.width() - room, text).value_or(0));
}

std::string picture_beside(std::string_view page_folder, std::string_view file_name) {
    // A leading "$" names a folder by a variable, and a colon a drive.
    const bool placed = file_name.empty() || file_name.front() == '/' || file_name.front() == '\\' ||
                        file_name.front() == '$' || file_name.find(':') != std::string_view::npos;
    if (placed || page_folder.empty()) return std::string(file_name);
    return std::string(page_folder) + '/' + std::string(file_name);
}

std::optional<Extent> WindowTypesetter::picture_size(std::string_view file_name) {
    const auto size = gui_.resources.bitmap_size(picture_beside(page_folder_, file_name));
    return size ? std::optional(Extent{size->width, size->height}) : std::nullopt;
}

void WindowTypesetter::select(Style style) {
    // Sets the font only when the style changes, which is right only while nothing else sets the
    // font of this window.
    if (std::exchange(selected_, style) != style) gui_.fonts.set(window_.handle(), styles_.font(style));
}

}  // namespace qv::help
