// Bitmaps and icons. A name is that of a resource, in any case, or else of a file. `GuiWindows` moves and destroys
// the objects that show them.
#pragma once

#include <vector>

#include "platform/clients/gui_caller.h"

namespace qv {

class GuiResources : GuiFamily {
public:
    using GuiFamily::GuiFamily;

    /// Replaces the resources of the file used before, and those added since. The product's own always stay.
    Lat2Status use_file(std::string_view file_name);
    /// `entry` is a line of a resource file: the name, a colon and the picture's file.
    Lat2Status add_bitmap(std::string_view entry);
    GuiResult<std::vector<std::string>> names(ResourceKind kind);

    GuiResult<GuiSize> bitmap_size(std::string_view name);
    GuiResult<GuiHandle> create_bitmap(GuiHandle window, GuiPoint position, std::string_view name);
    GuiResult<GuiHandle> create_icon(GuiHandle window, GuiPoint position, std::string_view name);

private:
    GuiResult<GuiHandle> create(Lat2Function function, GuiHandle window, GuiPoint position, std::string_view name);
};

}  // namespace qv
