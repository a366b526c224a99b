// Chooses the font for new objects, and gives a font to what is selected.
#pragma once

#include "formeditor/selection/selector.h"

namespace qv::formeditor {

enum class Measuring { at_start, for_a_new_font };

/// For the chosen font, in the workspace.
void measure_default_sizes(Surface& surface, Measuring when);

class FontFunctions {
public:
    FontFunctions(Surface& surface, ControlBuilder& builder, WindowTexts& texts, Selector& selector)
        : surface_(surface), builder_(builder), texts_(texts), selector_(selector) {}

    FemStatus set(const Call& call);
    FemStatus apply(const Call& call);

private:
    FemStatus give_control(GuiHandle window, std::uint8_t font, const Call& call);
    FemStatus give_text(std::size_t index, std::uint8_t font);
    void show_everywhere(std::uint8_t font);

    Surface& surface_;
    ControlBuilder& builder_;
    WindowTexts& texts_;
    Selector& selector_;
};

}  // namespace qv::formeditor
