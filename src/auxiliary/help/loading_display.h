// What the host window shows while a page is loaded: a line of text over a progress bar.
#pragma once

#include "platform/gui_client.h"

namespace qv::help {

/// It takes both away when it ends, however the loading ends.
class LoadingDisplay {
public:
    /// `size` is the room that the page will have; `text` is the line shown above the bar.
    LoadingDisplay(GuiClient& gui, GuiHandle host, GuiSize size, int char_height, bool with_progress_bar,
                   std::string_view text);
    ~LoadingDisplay();
    LoadingDisplay(const LoadingDisplay&) = delete;
    LoadingDisplay& operator=(const LoadingDisplay&) = delete;

    void show_reading(std::size_t done, std::size_t total);
    void show_drawing(std::size_t done, std::size_t total);

private:
    void create_progress_bar(const GuiRect& bounds);
    void show(int percent);

    GuiClient& gui_;
    GuiHandle host_;
    GuiHandle progress_bar_ = GuiHandle::none;
    std::optional<GuiPoint> text_position_;  ///< Of the line, while it is drawn.
    int percent_shown_ = 0;
};

}  // namespace qv::help
