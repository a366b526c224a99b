// A main window whose workspace holds one painted window.
#pragma once

#include <gmock/gmock.h>

#include "desktop_support/test_desktop.h"

namespace qv {

inline void PrintTo(const GuiRect& rect, std::ostream* out) {
    *out << rect.width << 'x' << rect.height << " at " << rect.x << ',' << rect.y;
}

}  // namespace qv

namespace qv::test {

constexpr GuiRect in_units(int x, int y, int width, int height) {
    return {x * units_per_pixel, y * units_per_pixel, width * units_per_pixel, height * units_per_pixel};
}

struct Surface : testing::Test, TestDesktop {
    static constexpr WindowStyles ordinary{WindowStyle::title_bar, WindowStyle::system_menu, WindowStyle::size_border,
                                           WindowStyle::minimise_button, WindowStyle::maximise_button};

    GuiHandle show_window(GuiHandle parent, const Lat2ObjectRecord& record, std::string_view title = {}) {
        const GuiHandle created = *gui.windows.create(parent, record, title);
        gui.windows.show(created);
        desktop.gui().events.pump();
        return created;
    }

    /// At its visible corner, in pixels.
    GuiHandle add_button(int x, int y, int width = 100, int height = 24) {
        return *gui.controls.create_button(window, {Lat2Bounds::of(in_units(x, y + 12, width, height))}, "Save");
    }

    GuiRect bounds_of(GuiHandle object) { return gui.windows.read(object)->bounds.rect(); }

    /// Those that are waiting, once the person has done what they were told.
    std::vector<desktop::QueuedEvent> events() {
        person.act();
        std::vector<desktop::QueuedEvent> taken;
        while (auto event = desktop.gui().events.take([](const auto& any) { return !any.captured; })) {
            taken.push_back(*event);
        }
        return taken;
    }

    GuiHandle main_window = open_main_window();
    GuiHandle workspace = show_window(
        main_window,
        {.style = {WindowStyle::border, WindowStyle::scrolling}, .virtual_width = 8000, .virtual_height = 8000});
    GuiHandle window = show_window(workspace, {Lat2Bounds::of(in_units(30, 20, 560, 400)), ordinary}, "Orders");
};

}  // namespace qv::test
