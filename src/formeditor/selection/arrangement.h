// The arithmetic of aligning, spacing and stacking objects, apart from the objects themselves.
#pragma once

#include <vector>

#include "formeditor/core/grid.h"
#include "interfaces/fem_kind_areas.h"

namespace qv::formeditor {

struct Piece {
    std::size_t object = 0;  ///< The caller's own number for it.
    GuiRect box;
    int offset = 0;           ///< From the top edge down to `box.y`.
    int stacking_height = 0;  ///< The room it takes in a column; for a selection box, that without its list.
    int packing_gap = 0;      ///< Kept free below it in a packed column.
    bool sizeable = false;
    bool sized = false;  ///< Out.
};

/// The pieces in their new places, in the order in which they were laid down.
std::vector<Piece> arrange(std::vector<Piece> pieces, const ArrangeArea& request, const Grid& grid);

}  // namespace qv::formeditor
