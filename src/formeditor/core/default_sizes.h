// The sizes that new controls start with, measured on samples in the font that they will get.
#pragma once

#include "formeditor/core/grid.h"
#include "interfaces/fem_kind_areas.h"
#include "platform/gui_client.h"

namespace qv::formeditor {

struct DefaultSize {
    GuiSize size;
    int offset = 0;  ///< From the top edge down to the base line.
};

struct DefaultSizes {
    /// The window and the GUI interface both have the font already. The samples are made out of sight, in the window.
    void measure(GuiClient& gui, GuiHandle window, const Grid& grid);

    SampleTexts samples;
    std::string field_sample;

    DefaultSize text;
    DefaultSize entry_field;
    DefaultSize push_button;
    DefaultSize radio_button;
    DefaultSize check_box;
    GuiSize horizontal_scroll_bar;
    GuiSize vertical_scroll_bar;
    GuiSize field_frame;  ///< On each side of an entry field.
    int list_box_correction = 0;
    int scroll_bar_correction = 0;
};

}  // namespace qv::formeditor
