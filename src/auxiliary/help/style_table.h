// The fonts of the fourteen styles, found once from the two that the caller named, and their measures.
#pragma once

#include <array>

#include "auxiliary/help/typesetter.h"
#include "platform/gui_client.h"

namespace qv::help {

struct FontChoice {
    Text<32> name;
    int size = 0;  ///< In points; 0 for the usual size.
};

struct FontSettings {
    FontChoice proportional;
    FontChoice fixed;
    Text<256> side_text;  ///< For the font mapper.
};

/// The point sizes of the six headings. A face with fixed sizes lists them in `offered`; a heading for which it has
/// none left takes the base size.
std::array<int, 6> heading_sizes(int base_size, std::vector<int> offered);

/// Nothing fails: a font that cannot be found becomes the interface's own, and a failed measure stays 0.
class StyleTable {
public:
    /// Text is measured in `window`.
    StyleTable(GuiClient& gui, GuiHandle window, const FontSettings& settings);

    const Lat2FontRecord& font(Style style) const { return entries_[static_cast<std::size_t>(style)].font; }
    StyleMetrics metrics(Style style) const { return entries_[static_cast<std::size_t>(style)].metrics; }

private:
    struct StyleEntry {
        Lat2FontRecord font;
        StyleMetrics metrics;
    };

    std::array<StyleEntry, style_count> entries_;
};

}  // namespace qv::help
