// The programs that a person has added to the Tools menu. The screenset builds that menu from this table.
#pragma once

#include "interfaces/gui_handle.h"
#include "interfaces/painter/data_block.h"

namespace qv::pnt {

struct UserTool {
    Text<15> name;
    Reserved<2> reserved;
    BigEndian<std::uint16_t> menu_item;
    Text<64> command;
};
static_assert(sizeof(UserTool) == 83);

/// The tool being added or changed in the dialog.
inline constexpr Field<Text<15>, 25960> tool_name_entry;
inline constexpr Field<Text<64>, 25975> tool_command_entry;
inline constexpr Field<BigEndian<GuiHandle>, 27940> tool_list;

inline constexpr Field<BigEndian<std::uint16_t>, 26039> selected_tool;  ///< Counts from 1.
inline constexpr Field<BigEndian<std::uint16_t>, 26041> tool_count;
inline constexpr Field<std::array<UserTool, 5>, 26043> user_tools;

inline constexpr Field<Text<64>, 25461> run_text;
inline constexpr Field<Flag, 25525> run_text_given;

}  // namespace qv::pnt
