// The fonts of the fourteen styles, found once from the two that the caller named, and their measures.
#pragma once

#include <array>
#include <optional>
#include <vector>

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

/// The point sizes of the six headings and of the normal text. A face with fixed sizes lists them in `offered`; a
/// style for which it has no size of its own has none here, and is set in the interface's own proportional font.
/// A face of a single size gives it to every style.
struct ProportionalSizes {
    std::array<std::optional<int>, 6> headings;
    std::optional<int> normal;
};
ProportionalSizes proportional_sizes(int base_size, const std::vector<int>& offered);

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
