// The functions for static texts.
#pragma once

#include "formeditor/selection/selector.h"

namespace qv::formeditor {

class TextFunctions {
public:
    TextFunctions(Surface& surface, WindowTexts& texts, Selector& selector)
        : surface_(surface), texts_(texts), selector_(selector) {}

    FemStatus find_at_point(const Call& call);
    FemStatus create(const Call& call);
    FemStatus get(const Call& call);
    FemStatus select(const Call& call);
    FemStatus apply(const Call& call);
    FemStatus move(const Call& call);
    FemStatus remove();
    FemStatus refresh_background();
    FemStatus reload();

    /// Adds the text to the selection or takes it out.
    FemStatus toggle(const Call& call);

private:
    Outcome<std::size_t> current_text();
    Outcome<std::size_t> named_in_parent(const Call& call, bool by_window = false);

    Surface& surface_;
    WindowTexts& texts_;
    Selector& selector_;
    GuiHandle last_found_ = GuiHandle::none;  ///< Or made.
};

}  // namespace qv::formeditor
