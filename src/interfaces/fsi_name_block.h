// Names in the store. Fields, objects, controls and menu items share one name space.
#pragma once

#include "interfaces/record_handle.h"

namespace qv {

/// All 34 bytes count, and any may be zero: a menu item's name ends with the name handle of its window.
using FsiName = Text<34>;

/// The name of a record that has none. Any number of records can bear it. It is not blank.
inline constexpr FsiName unnamed_record{std::string_view("\0", 1)};

constexpr bool is_unnamed(const FsiName& name) {
    return name[0] == '\0';
}

enum class NameKind : std::uint8_t {
    none = 0,
    field = 1,
    object = 2,
    control = 4,
    action_bar_item = 100,
};

struct FsiNameBlock {
    FsiName name;
    NameKind kind = NameKind::none;
    RecordHandle second;  ///< For a control: the object that holds it.
    RecordHandle owner;   ///< The field, object or control slot that bears the name.
};
static_assert(sizeof(FsiNameBlock) == 43 && offsetof(FsiNameBlock, owner) == 39);

}  // namespace qv
