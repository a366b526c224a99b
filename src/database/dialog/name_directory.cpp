/*
 * Answers questions about names by reading the store each time, keeping nothing but a reference to
 * it. A lookup goes from the word to its name block, and from the block's owner to the record that
 * holds the type, class or kind.
 */
#include "database/dialog/name_directory.h"

#include "database/dialog/selected_window.h"
#include "database/fields/master_fields.h"
#include "database/names.h"

namespace qv::dialog {

DbError name_fault(std::string_view word) {
    // The check works on a shortened copy and the caller's word stays unchanged. A word of 40
    // characters is judged by its first 30.
    DbName name = word.substr(0, longest_name);
    return database::normalise_name(name);
}

Result<NamedThing, DbError> NameDirectory::find(std::string_view word) {
    if (const DbError fault = name_fault(word); fault != DbError::none) return fault;
    const auto name = store_.find_name(FsiName(word));
    if (!name) return DbError::name_not_found;

    NamedThing thing{name->handle, name->block.kind};
    if (thing.kind == NameKind::field) {
        if (const auto field = database::MasterFields(store_).read(name->block.owner)) {
            thing.field_type = field->record.type;
            thing.occurs = field->parent != 0;
        }
    } else if (thing.kind == NameKind::object) {
        if (const auto object = store_.object(name->block.owner)) thing.object_class = object->block.object_class();
    } else if (thing.kind == NameKind::control) {
        // The control's window, given by the second handle, has to be selected before the control
        // is read. A failure here is returned, whereas an unreadable record merely leaves its
        // member unset.
        const SelectedWindow selected(store_, name->block.second);
        if (selected.status() != FsiStatus::ok) return db_error(selected.status());
        if (const auto control = store_.control(name->block.owner)) thing.control_kind = control->record.kind;
    }
    return thing;
}

std::optional<StoreHandle> NameDirectory::find_menu_item(StoreHandle window_name, std::string_view word) {
    const auto item = store_.find_name(database::menu_item_key(word, window_name));
    return item ? std::optional(item->handle) : std::nullopt;
}

std::optional<std::string> NameDirectory::text_of(StoreHandle name) {
    const auto found = store_.find_name(name);
    if (!found || is_unnamed(found->block.name)) return std::nullopt;
    return std::string(database::plain_name(found->block.name));
}

StoreHandle NameDirectory::window_name(const DialogOwner& owner) {
    // A window whose name handle cannot be found gives 0 as well, so callers cannot tell it from
    // the screenset.
    return owner.level == DialogLevel::screenset ? 0 : store_.object_name_handle(owner.window).value_or(0);
}

}  // namespace qv::dialog
