// How a function code is read: as a section, and as an operation that the sections for controls have in common.
#pragma once

#include <optional>

#include "interfaces/control_record.h"
#include "interfaces/fem_codes.h"

namespace qv::formeditor {

enum class Section : unsigned {
    general,
    all_windows,
    windows,
    dialog_boxes,
    message_boxes,
    buttons,
    scroll_bars,
    entry_fields,
    list_boxes,
    group_boxes,
    texts,
    selection,
    selection_boxes,
    multi_line_fields,
    bitmaps,
    notebooks,
    fonts,
    ole_objects,
};

/// The function that a code runs. A code that names none runs its section's first, or initialises.
FemFunction function_meant_by(FemFunction code);
/// Of a function that exists.
Section section_of(FemFunction function);

enum class ControlOperation { create, remove, get, apply, select, move, size };

struct ControlRequest {
    ControlKind kind;  ///< For all three kinds of button, that of a push button.
    ControlOperation operation;
};
std::optional<ControlRequest> control_request(FemFunction function);

}  // namespace qv::formeditor
