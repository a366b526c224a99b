// The texts of the insert dialog and the property viewer, in the message set "activex".
#pragma once

#include <string_view>

namespace qv {

inline constexpr std::string_view activex_message_set = "activex";

enum class ActivexText : unsigned {
    insert_title = 1,
    viewer_title = 2,  ///< With the name of the control's class.
    no_properties = 3,
};

}  // namespace qv
