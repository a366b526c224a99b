// Which mouse button selects, moves and sizes.
#pragma once

#include "interfaces/painter/data_block.h"

namespace qv::pnt {

/// Named for what the first button does, or for what all three do.
enum class MouseScheme : std::uint16_t {
    user_defined = 0,
    move_and_size = 1,
    select_and_move = 2,
    select_move_size = 3,
    move_only = 4,
};

inline constexpr Field<BigEndian<MouseScheme>, 20832> mouse_scheme;
inline constexpr Field<std::array<Text<12>, 3>, 20714> mouse_button_actions;  ///< Left, middle, right.
inline constexpr Field<Flag, 20830> mouse_page_confirmed;

inline constexpr Field<Text<80>, 26673> mouse_action_list;  ///< A line for each action.
inline constexpr Field<BigEndian<std::uint16_t>, 26755> mouse_action_list_length;
inline constexpr Field<Text<20>, 20750> move_action_text;
inline constexpr Field<Text<20>, 20770> size_action_text;
inline constexpr Field<Text<20>, 20790> no_action_text;
inline constexpr Field<Text<20>, 20810> select_action_text;

}  // namespace qv::pnt
