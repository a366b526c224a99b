// What dialog needs to know about the names of the screenset.
#pragma once

#include "database/dialog/dialog_owner.h"
#include "interfaces/db_pmfa_record.h"
#include "store/store_client.h"

namespace qv::dialog {

/// A field, an object or a control. Only the members of its own kind are set, and not even those when its record
/// cannot be read.
struct NamedThing {
    StoreHandle name = 0;
    NameKind kind = NameKind::none;
    FieldType field_type = FieldType::none;
    bool occurs = false;  ///< The field lies in a group, so it takes a subscript.
    std::optional<ObjectClass> object_class;
    std::optional<ControlKind> control_kind;
};

/// Why the first 30 characters of a word are not a name.
DbError name_fault(std::string_view word);

class NameDirectory {
public:
    explicit NameDirectory(StoreClient& store) : store_(store) {}

    /// `word` is in upper case.
    Result<NamedThing, DbError> find(std::string_view word);
    std::optional<StoreHandle> find_menu_item(StoreHandle window_name, std::string_view word);
    /// Nothing when the name is gone.
    std::optional<std::string> text_of(StoreHandle name);
    /// The name of the window that the owner is or lies in; 0 for the screenset.
    StoreHandle window_name(const DialogOwner& owner);

private:
    StoreClient& store_;
};

}  // namespace qv::dialog
