// The block of `PROGOCX`, which hosts ActiveX controls in the painted windows.
#pragma once

#include "interfaces/fields.h"
#include "interfaces/gui_handle.h"

namespace qv {

enum class OcxFunction : std::uint16_t {
    open_container = 1104,
    create_from_buffer = 1105,
    place_control = 1106,
    load_saved = 1111,
    insert_dialog = 1112,
};

struct ProgocxParmBlock {
    Native<OcxFunction> function;
    Native<std::uint16_t> status;
    Native<GuiHandle> menu;
    Native<std::uint32_t> data_size;
    Native<GuiHandle> control;
    Native<std::uint32_t> command;
    Native<Address> data;
    Reserved<12> before_text;
    Text<123> text;  ///< A class name ends with a zero byte.
    Reserved<353> after_text;
};
static_assert(sizeof(ProgocxParmBlock) == 512 && offsetof(ProgocxParmBlock, text) == 36);

}  // namespace qv
