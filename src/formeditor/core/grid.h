// The grid that objects are placed on. It is set in pixels, while everything else is counted in generic units.
#pragma once

#include "formeditor/core/geometry.h"

namespace qv::formeditor {

class Grid {
public:
    /// The character cell in both measures, which gives their ratio.
    void set_cell(GuiSize units, GuiSize pixels);
    /// In pixels. Whatever is below 1 counts as 1.
    void set_spacing(GuiSize positions, GuiSize sizes);

    GuiSize cell() const { return cell_; }
    GuiSize pixel_cell() const { return pixel_cell_; }
    GuiSize pixel() const { return in_units({1, 1}); }
    GuiSize step() const { return in_units(spacing_); }
    GuiSize size_step() const { return in_units(size_spacing_); }

    /// To the nearest grid line.
    GuiPoint snap(GuiPoint position) const;
    /// To whole pixels, and then up to the next grid line along each axis whose size step is not a single pixel.
    GuiSize snap(GuiSize size) const;
    /// Lowers a base line by whole steps until what stands on it is inside the window.
    int clear_of_top(int y, int offset) const;

private:
    GuiSize in_units(GuiSize pixels) const;

    GuiSize cell_{1, 1};
    GuiSize pixel_cell_{1, 1};
    GuiSize spacing_{1, 1};
    GuiSize size_spacing_{1, 1};
};

}  // namespace qv::formeditor
