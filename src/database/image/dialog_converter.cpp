/*
 * Decodes a stored dialog table, replaces its references with numbers of the image and encodes the
 * result for the run-time. `convert` first clears old marks in the stored blob, then goes through
 * the fixups, which say where in the tokens a reference stands, and after that through the
 * procedure events. Fields and objects are looked up in tables that must be complete by then,
 * while the names of procedures and menu items are added to the shared name index. Only the
 * cleared marks go back to the store; the numbers exist in the decoded copy alone.
 */
#include "database/image/dialog_converter.h"

#include "database/dialog/token.h"
#include "database/names.h"

namespace qv::database {

using namespace dialog;

namespace {

/// Earlier versions marked references with the top bit of their kind while a table was being edited.
constexpr std::uint8_t reference_mark = 0x80;

std::uint8_t window_events_of(const DialogTable& table) {
    std::uint8_t bits = 0;
    for (const EventIndexEntry& event : table.events) {
        const unsigned value = event.code.value;
        // Window events 1 to 8 have one bit each, so event 3 sets 0x04. A higher value has no bit
        // in the byte and is passed over.
        if (event.code.event_class == DialogEventClass::window && value >= 1 && value <= 8) bits |= 1 << (value - 1);
    }
    return bits;
}

}  // namespace

DbResult<ByteBuffer> DialogConverter::convert(StoreHandle blob) {
    if (blob == 0) return ByteBuffer{};
    auto stored = store_.blob(blob);
    if (!stored) return DbFailure::of(stored.error());
    auto table = DialogTable::decode(*stored);
    if (!table) return DbFailure{DbError::bad_dialog_fixup};
    // This comes after decoding, so a blob that cannot be decoded is not rewritten, and before the
    // test for events, so a table without events loses its marks too.
    if (const auto cleared = clear_reference_marks(blob, *stored); !cleared) return cleared.error();
    if (table->events.empty()) return ByteBuffer{};

    for (const FixupEntry& fixup : table->fixups) {
        if (const auto applied = apply(fixup, *table); !applied) return applied.error();
    }
    for (EventIndexEntry& event : table->events) {
        if (event.code.event_class != DialogEventClass::procedure) continue;
        const auto number = procedure_number(event.code.position(), *table);
        if (!number) return number.error();
        event.code = DialogEventCode::of_procedure(*number);
    }
    return encode(*table);
}

DbOutcome DialogConverter::clear_reference_marks(StoreHandle handle, ByteBuffer& blob) {
    const TableSection section = load_padded<DialogTableHeader>(blob).references;
    // Positions in the table count from 1, and the extent counts entries rather than bytes.
    const Bytes entries =
        slice(Bytes(blob), std::size_t{section.position} - 1, section.extent * sizeof(ReferenceEntry));
    bool changed = false;
    for (std::size_t kind = 0; kind < entries.size(); kind += sizeof(ReferenceEntry)) {
        // Each entry begins with its kind. A marked 0x83 becomes 0x03, while a bare 0x80 stays
        // because no kind would be left.
        if (entries[kind] <= reference_mark) continue;
        entries[kind] -= reference_mark;
        changed = true;
    }
    return changed ? outcome_of(store_.write_blob(handle, blob).error()) : Done{};
}

DbOutcome DialogConverter::apply(const FixupEntry& fixup, DialogTable& table) {
    struct ValueToken {
        TokenCode code;
        ImageWord value;
    };
    // The fixup's position counts from 1 and points at the value, with the token's code just
    // before it. Position 5 means a value that begins at index 4.
    auto* token = view_as<ValueToken>(table.tokens, std::size_t{fixup.token_position} - 1 - sizeof(TokenCode));
    if (!token) return DbFailure{DbError::bad_dialog_fixup};

    const auto value = translate(fixup.kind, token->value, table);
    if (!value) return value.error();
    token->value = *value;
    // Both kinds of menu item now hold a number in the name index, so the token's code has to say
    // that it goes by name.
    if (fixup.kind == FixupKind::menu_item || fixup.kind == FixupKind::loose_menu_item) {
        token->code = TokenCode::named_menu_item;
    }
    return Done{};
}

DbResult<std::uint16_t> DialogConverter::translate(FixupKind kind, std::uint16_t value, const DialogTable& table) {
    // The value is a position in the procedure names for the first two kinds, and the position of
    // a reference entry for the others.
    switch (kind) {
    case FixupKind::procedure:
    case FixupKind::loose_menu_item: return procedure_number(value, table);
    case FixupKind::object:
    case FixupKind::field:
    case FixupKind::control:
    case FixupKind::menu_item:
        if (const ReferenceEntry* reference = table.reference(value)) return translate_reference(kind, reference->name);
        return DbFailure{DbError::bad_dialog_reference};
    }
    return DbFailure{DbError::bad_dialog_fixup};
}

DbResult<std::uint16_t> DialogConverter::translate_reference(FixupKind kind, StoreHandle name) {
    if (kind == FixupKind::field) {
        auto number = fields_.number_of_field(name);
        if (!number) return DbFailure{.code = DbError::field_not_in_table, .name = "<dialog table>"};
        return number;
    }
    const auto found = store_.find_name(name);
    if (!found) return DbFailure{DbError::object_not_in_table};
    const FsiNameBlock& block = found->block;
    // A menu item becomes the index number of a procedure name built from its own name, so the
    // object list is not consulted.
    if (kind == FixupKind::menu_item) return index_.intern(menu_procedure_name(plain_name(block.name)));

    // Object numbers start at 1, so 0 covers both an object that is not in the list and a name of
    // some other kind. A control is found by two handles.
    std::uint16_t number = 0;
    if (block.kind == NameKind::object) number = objects_.find(block.owner);
    if (block.kind == NameKind::control) number = objects_.find(block.second, block.owner);
    if (number == 0) return DbFailure{DbError::object_not_in_table};
    return number;
}

DbResult<std::uint16_t> DialogConverter::procedure_number(std::uint16_t position, const DialogTable& table) {
    const auto name = counted_text_at(table.procedure_names, position);
    if (!name) return DbFailure{DbError::bad_dialog_fixup};
    return index_.intern(*name);
}

ByteBuffer DialogConverter::encode(const DialogTable& table) {
    const std::size_t events_length = table.events.size() * (sizeof(DialogEventCode) + sizeof(ImageEventTokens));
    // The literals are counted from the start of the dialog, head included. Token offsets below
    // are counted from the end of the head: with 40 bytes of event data, token position 1 becomes
    // 40.
    const std::size_t literals = sizeof(ImageDialogHead) + events_length + table.tokens.size();

    ByteBuffer dialog;
    append_record(dialog, ImageDialogHead{.window_events = window_events_of(table),
                                          .event_count = limits_.fit(table.events.size()),
                                          .state = table.state,
                                          .literals = limits_.fit(table.literals.empty() ? 0 : literals)});
    for (const EventIndexEntry& event : table.events) append_record(dialog, event.code);
    for (const EventIndexEntry& event : table.events) {
        append_record(dialog,
                      ImageEventTokens{event.token_length, limits_.fit(events_length + event.token_position - 1)});
    }
    append(dialog, table.tokens);
    append(dialog, table.literals);
    return dialog;
}

}  // namespace qv::database
