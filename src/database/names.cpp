/*
 * Brings names into their stored form and finds the records that bear them. Normalising rewrites
 * the caller's name in place and then judges the result, while the lookups hand their key to the
 * store as it is given.
 */
#include "database/names.h"

#include "runtime/text_services.h"

namespace qv::database {
namespace {

DbError error_of(NameVerdict verdict) {
    // No default case: `valid` leaves the switch and ends as `none`.
    switch (verdict) {
    case NameVerdict::valid: break;
    case NameVerdict::bad_first_character: return DbError::name_bad_first_character;
    case NameVerdict::embedded_blank: return DbError::name_embedded_blank;
    case NameVerdict::bad_last_character: return DbError::name_bad_last_character;
    case NameVerdict::no_letter: return DbError::name_without_letter;
    case NameVerdict::bad_character: return DbError::name_bad_character;
    }
    return DbError::none;
}

}  // namespace

DbError normalise_name(DbName& name) {
    const std::string normal = to_upper(trim(name.first(longest_name)));
    if (normal.empty()) return DbError::name_blank;

    // The normal form is written back before the verdict, so a caller sees it even when the name
    // is refused. A blank name has already returned and stays as it was.
    copy_padded(as_bytes(normal), bytes_of(name).first(longest_name), ' ');
    return normal.starts_with('@') ? DbError::name_begins_with_at_sign : error_of(check_name(normal));
}

DbResult<StoredName> find_name(StoreClient& store, const NameKey& key) {
    const auto found = store.find_name(key);
    if (!found) return DbFailure::of(DbError::name_not_found, found.error());
    return *found;
}

DbResult<StoredName> find_name_of(StoreClient& store, NameKind kind, const DbName& name, DbError otherwise) {
    auto found = find_name(store, name);
    // A failed lookup passes through with its own error; `otherwise` is for a name that exists but
    // is of another kind.
    if (found && found->block.kind != kind) return DbFailure{otherwise};
    return found;
}

DbName menu_item_key(std::string_view item, StoreHandle window_name) {
    const RecordHandle qualifier = window_name;
    DbName key = item.substr(0, longest_name);
    // The handle lies from byte `longest_name` on, behind the padded item, so two windows can each
    // have an item of the same name.
    copy_padded(bytes_of(qualifier), bytes_of(key).subspan(longest_name));
    return key;
}

std::string_view plain_name(const DbName& name) {
    if (is_unnamed(name)) return {};
    const std::string_view significant = name.first(longest_name);
    // Without a blank, `find` gives `npos` and the whole 30 characters are the name.
    return significant.substr(0, significant.find(' '));
}

}  // namespace qv::database
