// Texts drawn on windows, and the fonts and colours of windows and controls.
#pragma once

#include <vector>

#include "interfaces/lat2_text_records.h"
#include "platform/clients/gui_caller.h"

namespace qv {

struct TextExtent {
    int width = 0;
    int ascent = 0;
    int descent = 0;

    int height() const { return ascent + descent; }
};

/// All in the font that the window was last given.
class GuiTexts : GuiFamily {
public:
    using GuiFamily::GuiFamily;

    GuiResult<TextExtent> measure(GuiHandle window, std::string_view text);
    /// How many characters fit between `x` and the window's right edge.
    GuiResult<int> fit(GuiHandle window, int x, std::string_view text);
    /// The text stays until it is erased.
    Lat2Status draw(GuiHandle window, GuiPoint base_line, std::string_view text);
    /// The text last drawn at exactly that point.
    Lat2Status erase(GuiHandle window, GuiPoint base_line);
};

/// A face that is not installed is drawn in the nearest that is.
class GuiFonts : GuiFamily {
public:
    using GuiFamily::GuiFamily;

    /// For the controls that are created or measured next.
    Lat2Status set_current(Lat2FontRecord font);
    /// For a window's next texts, or for a control, whose base line stays where it is.
    Lat2Status set(GuiHandle object, Lat2FontRecord font);
    Lat2Status reset(GuiHandle object);

    /// The current font's character cell, in pixels.
    GuiResult<GuiSize> cell();
    /// The installed font that `wanted` means, with its face and size; nothing when the face is not installed.
    std::optional<Lat2FontRecord> find(Lat2FontRecord wanted);
    /// A record for each size, or a single one that is `scalable`; none when the face is not installed.
    std::vector<Lat2FontRecord> sizes(std::string_view face);
    /// In alphabetical order.
    std::vector<std::string> faces();
};

class GuiColours : GuiFamily {
public:
    using GuiFamily::GuiFamily;

    /// One of the sixteen standard colours, such as "LIGHT BLUE".
    GuiResult<GuiColour> find(std::string_view name);
    Lat2Status set(GuiHandle object, ColourRole role, GuiColour colour);
    GuiResult<GuiColour> get(GuiHandle object, ColourRole role);
    Lat2Status reset(GuiHandle object);
};

}  // namespace qv
