// The items of list boxes and selection boxes, painted or the painter's own. Positions count from 0, and an item's
// trailing blanks are dropped.
#pragma once

#include "interfaces/lat2_control_records.h"
#include "platform/clients/gui_caller.h"

namespace qv {

class GuiItems : GuiFamily {
public:
    using GuiFamily::GuiFamily;

    Lat2Status append(GuiHandle list, std::string_view text, bool select = false);
    /// One item for each line.
    Lat2Status append_lines(GuiHandle list, std::string_view lines);
    Lat2Status insert(GuiHandle list, int position, std::string_view text);
    Lat2Status replace(GuiHandle list, int position, std::string_view text);
    Lat2Status remove(GuiHandle list, int position);
    Lat2Status clear(GuiHandle list);
    GuiResult<std::string> text(GuiHandle list, int position);

    /// A position without an item selects nothing.
    Lat2Status select(GuiHandle list, int position);
    std::optional<int> selected(GuiHandle list);

private:
    Lat2Status send(Lat2Function function, GuiHandle list, ItemPlacement placement, int position,
                    std::string_view text = {});
};

}  // namespace qv
