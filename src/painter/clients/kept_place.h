// Where one of the painter's own windows that is built afresh each time it opens stood last: the next one comes back
// there, later in the run or in the next run.
#pragma once

#include <optional>

#include "interfaces/painter/tool_block.h"
#include "platform/gui_client.h"

namespace qv::painter {

class KeptPlace {
public:
    enum class Extent { position, position_and_size };

    KeptPlace(GuiClient& gui, Extent extent) : gui_(gui), extent_(extent) {}

    /// Where it stood when the painter last ended.
    void restore(const SavedRectangle& place);
    /// Puts a window that was just built where the last one stood.
    void put(GuiHandle window);
    /// Notes where the window stands, before it closes or the painter ends.
    void note(GuiHandle window);
    /// Zeros where no window has stood yet.
    SavedRectangle place() const { return place_.value_or(SavedRectangle{}); }

private:
    GuiClient& gui_;
    Extent extent_;
    std::optional<SavedRectangle> place_;
};

}  // namespace qv::painter
