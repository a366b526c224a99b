// What is done to all painted windows at once.
#pragma once

#include "formeditor/selection/selector.h"
#include "formeditor/windows/window_builder.h"

namespace qv::formeditor {

class WindowList {
public:
    WindowList(Surface& surface, WindowBuilder& builder, WindowTexts& texts, Selector& selector)
        : surface_(surface), builder_(builder), texts_(texts), selector_(selector) {}

    FemStatus show_all();
    FemStatus hide_all();
    FemStatus close_all();
    /// Makes every shown window anew, as a top-level window or in the workspace.
    FemStatus rebuild_all(bool on_desktop, FemParmBlock& block);

    /// Destroys the real windows, remembering which were shown and what was current.
    void set_aside();
    /// What was current is current again; when that window has gone, or none was current, the last one built.
    FemStatus restore() { return build_again(true); }

private:
    FemStatus build_again(bool last_built_if_none);
    /// What is current, in terms that outlast the real windows. A selection leaves just its window.
    struct Bookmark {
        StoreHandle window = 0;
        StoreHandle slot = 0;
        std::optional<std::size_t> text;
    };

    Bookmark bookmark();
    void go_back_to(const Bookmark& place);

    Surface& surface_;
    WindowBuilder& builder_;
    WindowTexts& texts_;
    Selector& selector_;
    std::vector<StoreHandle> set_aside_;
    Bookmark bookmark_;
};

}  // namespace qv::formeditor
