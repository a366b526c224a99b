/*
 * Serves the hover events of two sets of buttons through one routine, which finds the button by
 * its handle and turns its position into a help label. The handles on the screen and the labels
 * must therefore keep the same order.
 */
#include "painter/workspace/hover_help.h"

#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/status_line.h"

namespace qv::painter {
namespace {

// A hover event uses the codes of the left button.
constexpr MouseAction entered = MouseAction::left_press;
constexpr MouseAction left = MouseAction::left_release;

void hover(Screens& screens, StatusLine& status_line, std::span<const BigEndian<GuiHandle>> buttons,
           Label (*help_for)(std::size_t index)) {
    const PntEventBlock event = screens.event();
    const MouseDetail mouse = event.record.mouse();
    const auto button = std::ranges::find(buttons, event.object.value(), &BigEndian<GuiHandle>::value);
    const bool shown = mouse.action == entered && mouse.object_type == GuiObjectType::button && button != buttons.end();

    // Written for each event, so that one without help to show also clears the flag.
    screens[pnt::hover_help_shown] = shown;
    if (shown) status_line.show_help(help_for(button - buttons.begin()));
    if (mouse.action == left) status_line.refresh();
}

}  // namespace

void hover_over_tool_bar(Screens& screens, StatusLine& status_line) {
    hover(screens, status_line, screens[pnt::tool_bar_buttons],
          [](std::size_t index) { return Label::first_alignment_help + index; });
}

void hover_over_palette(Screens& screens, StatusLine& status_line) {
    hover(screens, status_line, screens[pnt::palette_buttons], [](std::size_t index) {
        constexpr std::size_t in_first_row = 16;
        // The labels form two series: index 15 gives first_tool_bar_help + 15, and index 16 gives
        // new_help + 0.
        return index < in_first_row ? Label::first_tool_bar_help + index : Label::new_help + (index - in_first_row);
    });
}

}  // namespace qv::painter
