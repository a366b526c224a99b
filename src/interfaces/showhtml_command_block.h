// The block of the help browser `SHOWHTML`. The caller's instance of the GUI interface, four bytes, comes before it.
#pragma once

#include "interfaces/fields.h"
#include "interfaces/gui_handle.h"

namespace qv {

/// Commands are taken in any case. Fonts and the side text count only before the first "SHOW".
namespace showhtml_command {
inline constexpr std::string_view mapping_on = "SON";
inline constexpr std::string_view mapping_off = "SOFF";
inline constexpr std::string_view side_text = "SIDE";
inline constexpr std::string_view proportional_font = "PROP";
inline constexpr std::string_view fixed_font = "MONO";
inline constexpr std::string_view show = "SHOW";
inline constexpr std::string_view quit = "QUIT";
}  // namespace showhtml_command

enum class ShowHtmlStatus : std::uint16_t {
    done = 0,
    unknown_command = 1,
    no_window = 2,
    file_not_read = 3,
    no_line_store = 4,
    truncated = 5,  ///< The document is shown up to the greatest height that a window can have.
};

struct ShowHtmlCommandBlock {
    Text<4> command;
    BigEndian<ShowHtmlStatus> status;
    BigEndian<GuiHandle> host_window;
    Text<256> text;  ///< The file to show, a font's name, or the side text.

    /// A font's size travels in the low half of `host_window`.
    std::uint16_t font_size() const { return static_cast<std::uint16_t>(number_of(host_window.value())); }
    void set_font_size(std::uint16_t points) { host_window = GuiHandle{points}; }
};
static_assert(sizeof(ShowHtmlCommandBlock) == 266);

}  // namespace qv
