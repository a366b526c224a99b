/*
 * Rebuilds a stored dialog when a name it refers to is released. The notice's dependency record
 * leads to the owner; the old table is read back into lines with the released name in mind, built
 * anew and written. The store's dependencies are then brought into line with the new table's
 * references. Any step that fails ends the work silently.
 */
#include "database/dialog/released_names.h"

#include "database/dialog/table_build.h"

namespace qv::dialog {
namespace {

/// Those of `references` that `others` lacks. The released name's dependency is the store's to drop.
std::vector<ReferenceEntry> missing_from(std::span<const ReferenceEntry> others, std::vector<ReferenceEntry> references,
                                         StoreHandle released_name) {
    std::erase_if(references, [&](const ReferenceEntry& reference) {
        return reference.name == released_name || std::ranges::count(others, reference) != 0;
    });
    return references;
}

}  // namespace

void ReleasedNames::notify(const FsiNotify& notice, ConstBytes record, const FsiNotifyStatus& status) {
    if (status.phase != NotifyPhase::editing || notice.reason != NotifyReason::name_released) return;
    const auto dependency = load_padded<DbDpndRecord>(record);
    if (dependency.dependency_class != DependencyClass::dialog_table) return;

    const auto owner = find_dialog_owner(dependency);
    // A dialog that is open in an editor is left alone, since a rebuild would change the table
    // under its holder.
    if (owner && !registry_.holder_of(*owner)) remove_dialog_references(*owner, notice.name);
}

std::optional<DialogOwner> ReleasedNames::find_dialog_owner(const DbDpndRecord& dependency) {
    // Zero handles mark the level: no first name means the screenset, and no second name means the
    // window itself.
    if (dependency.first == 0) return DialogOwner{};

    const auto window = store_.find_name(dependency.first);
    if (!window || window->block.kind != NameKind::object) return std::nullopt;
    if (dependency.second == 0) return DialogOwner{DialogLevel::window, window->block.owner};

    const auto control = store_.find_name(dependency.second);
    // The handle may lead to a name of another kind, and then there is no owner to rebuild.
    if (!control || control->block.kind != NameKind::control) return std::nullopt;
    return DialogOwner{DialogLevel::control, window->block.owner, control->block.owner};
}

void ReleasedNames::remove_dialog_references(const DialogOwner& owner, StoreHandle released_name) {
    const auto old_table = storage_.load(owner);
    if (!old_table) return;
    TableReader reader(*old_table, names_);
    const auto lines = read_for_rebuild(reader, released_name);
    if (!lines) return;

    TableBuild build(owner, names_, TableBuilder(old_table->carried));
    build.add_or_comment_out(*lines, old_table->state);
    const DialogTable table = build.table(old_table->state);
    // The dependencies change only after a successful write, so a failure leaves them matching the
    // old table.
    if (storage_.write(owner, table) != DbError::none) return;

    // If the old table refers to A, B and C, B is released and the new one keeps A, only C is
    // dropped here. The next call swaps the tables to find what is new.
    storage_.drop_dependencies(owner, missing_from(table.references, old_table->references, released_name));
    storage_.add_dependencies(owner, missing_from(old_table->references, table.references, released_name));
}

}  // namespace qv::dialog
