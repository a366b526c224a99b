/*
 * Translates a field's name and occurrence into a name record's handle and a count from zero, and
 * back. Occurrence 3 is stored as 2 and answered as 3.
 */
#include "formeditor/kinds/field_binding.h"

namespace qv::formeditor {

void store_binding(StoreClient& store, const FieldBinding& binding, ControlRecord& control) {
    // Cleared first, so a blank or unknown name also removes an earlier binding.
    control.bound_field = 0;
    control.occurrence = 0;
    if (binding.name.blank()) return;
    const auto name = store.find_name(binding.name);
    if (!name) return;
    control.bound_field = name->handle;
    if (binding.occurrence != 0) control.occurrence = binding.occurrence - 1U;
}

FieldBinding binding_of(StoreClient& store, const ControlRecord& control) {
    if (control.bound_field == 0U) return {};
    const auto name = store.find_name(control.bound_field);
    if (!name || name->block.kind != NameKind::field) return {};
    const auto field = store.field(name->block.owner);
    if (!field) return {};
    // A field without a parent answers occurrence 0, whatever the control has stored.
    return {field->name, static_cast<std::uint16_t>(field->parent != 0 ? control.occurrence + 1 : 0)};
}

}  // namespace qv::formeditor
