// The block of `ABXQ`, which writes the definition copybook of a tool bar's own buttons.
#pragma once

#include "interfaces/fields.h"
#include "interfaces/gui_handle.h"

namespace qv {

struct BarDefinitionRequest {
    BigEndian<GuiHandle> control;  ///< The tool-bar control whose buttons are described.
    Text<256> copybook;            ///< The file to write.
    std::uint8_t result = 0;       ///< Out: 0 written, 1 the control has no bar, 2 not written.
    Reserved<3> unused;
};
static_assert(sizeof(BarDefinitionRequest) == 264);

inline constexpr std::string_view bar_definition_writer = "ABXQ";

}  // namespace qv
