// Turns stored controls into real ones, and takes either away again.
#pragma once

#include <map>

#include "formeditor/controls/kind.h"

namespace qv::formeditor {

/// Works on the open table, which belongs to the window `parent`, and leaves it open.
class ControlBuilder {
public:
    explicit ControlBuilder(Surface& surface) : surface_(surface) {}

    /// Kinds are entered afterwards, since a notebook's pages hold controls in their turn.
    void add_kind(ControlKind stored_kind, Kind& kind) { kinds_[stored_kind] = &kind; }
    void add_group_box_kind(Kind& kind) { group_box_ = &kind; }
    /// The control must be of a kind that has a window.
    Kind& kind_of(const ControlRecord& control) const;

    /// Stores a drafted control and gives it an empty window. After a failure nothing of it remains.
    FemStatus add(Control& control, GuiHandle parent);
    FemStatus furnish(const Control& control, GuiHandle parent);

    struct Built {
        std::vector<GuiHandle> windows;
        FemStatus status = FemStatus::ok;  ///< The first failure; the other controls are built all the same.
    };
    /// For a new real window. Whatever windows the records still name are long gone.
    Built build_all(GuiHandle parent);
    Built build_missing(GuiHandle parent);
    /// Replaces the window that `shown` describes with one made from `control`.
    FemStatus rebuild(const StoredControl& shown, Control& control, GuiHandle parent);

    FemStatus remove(GuiHandle window);
    FemStatus remove_all();

private:
    FemStatus build(Control& control, GuiHandle parent);
    FemStatus make_window(Control& control, GuiHandle parent);
    FemStatus keeping_table_open(FemStatus status, StoreHandle window);

    Surface& surface_;
    std::map<ControlKind, Kind*> kinds_;
    Kind* group_box_ = nullptr;
};

/// Gives a real window the stored colours.
FemStatus apply_colors(Surface& surface, GuiHandle window, ColorReference foreground, ColorReference background);

}  // namespace qv::formeditor
