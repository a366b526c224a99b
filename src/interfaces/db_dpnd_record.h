// A dependency says that something refers to a name. The store hangs it on that name and, when the name goes, mends
// the reference itself or tells the dependency callback.
#pragma once

#include "interfaces/record_handle.h"

namespace qv {

/// Says what the second handle of a dependency is. For every class not listed first, it is a control slot.
enum class DependencyClass : std::uint8_t {
    none = 0,
    field = 1,
    object = 2,
    name = 3,
    control_binding = 4,  ///< Kept by the store for a control that is bound to a master field.
    dialog_table = 100,
    action_bar = 101,
    notebook_page = 102,
};

/// Callers give and get the handles of records. Stored, and as the callback sees it, both are handles of names.
struct DbDpndRecord {
    /// With this sub byte, the callback also hears of changes to the master field.
    static constexpr std::uint8_t watches_field = 4;

    DependencyClass dependency_class = DependencyClass::none;
    std::uint8_t sub = 0;
    RecordHandle first;  ///< An object, or 0.
    RecordHandle second;
};
static_assert(sizeof(DbDpndRecord) == 10);

}  // namespace qv
