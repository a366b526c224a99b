// Where a master field may go in the data block, and the moves that change a group's bounds. What is not allowed is
// refused before anything changes.
#pragma once

#include "store/model/field_tree.h"

namespace qv::store {

struct Place {
    StoreHandle before = 0;  ///< 0: the end of the chain.
    StoreHandle parent = 0;
};

/// In front of `before`, as its sibling; with a group, inside it, and at its end when `before` is 0.
Place place_for(const FieldTree& fields, StoreHandle before, StoreHandle group);

/// The records that become the members of a new group around the run from `first` to `last`.
FieldTree::Records records_to_enclose(const FieldTree& fields, StoreHandle first, StoreHandle last);

/// Refuses a parent that is no group, lies inside `record` or is nested too deeply for it.
void check_parent(const FieldTree& fields, StoreHandle record, StoreHandle parent);

FsiStatus take_in_previous(FieldTree& fields, StoreHandle group);
FsiStatus take_in_next(FieldTree& fields, StoreHandle group);
FsiStatus let_go_of_last(FieldTree& fields, StoreHandle group);
/// The next record goes in front of `record` and becomes its sibling.
FsiStatus change_places_with_next(FieldTree& fields, StoreHandle record);

}  // namespace qv::store
