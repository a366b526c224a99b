/*
 * Translates event lines both ways between the name a person types and the class and value that a
 * table stores. On the way in, the name is normalised inside the record first and the code is then
 * set from the result, so both always describe the same event. On the way out, the class of the
 * code decides whether the name comes from the language, from the key itself or from the procedure
 * names of the table.
 */
#include "database/dialog/event_line.h"

#include "database/dialog/name_directory.h"
#include "interfaces/dialog_language.h"

namespace qv::dialog {
namespace {

constexpr std::string_view space_key_name = "SPC";
constexpr std::uint8_t last_control_key = 26;
/// Some tables have it set in an event's class, where it means nothing.
constexpr std::uint8_t class_mark = 0x80;

constexpr std::pair<std::string_view, std::string_view> synonyms[] = {{"CTI", "TAB"}, {"CTM", "CR"}, {"CTH", "BS"}};

DbError take_key(DbPdaRecord& line, char key) {
    line.event_code = {DialogEventClass::character_key, static_cast<std::uint8_t>(key)};
    return DbError::none;
}

bool is_named_class(DialogEventClass event_class) {
    constexpr std::uint8_t named_classes[] = {0x31, 0x32, 0x35, 0x36, 0x37, 0x39, 0x3A,
                                              0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x4E};
    return std::ranges::count(named_classes, number_of(event_class)) != 0;
}

DbError name_from_language(DbPdaRecord& line, DialogEventCode code) {
    line.line_kind = PdaLineKind::event;
    if (const Event* event = find_event(code)) {
        line.event_name = event->name;
    } else {
        line.set_comment("Removed Event");
    }
    return DbError::none;
}

DbError name_key(DbPdaRecord& line, DialogEventCode code) {
    // Values up to 26 are shown under the name the language gives them. Higher ones are shown as
    // the character itself: 65 becomes "A".
    if (code.value <= last_control_key) return name_from_language(line, code);
    line.line_kind = PdaLineKind::event;
    // A blank would be no readable name, so it is written as SPC, which `check_event_line` turns
    // back into the blank key.
    line.event_name = code.value == ' ' ? space_key_name : as_text(bytes_of(code.value));
    return DbError::none;
}

DbError name_procedure(DbPdaRecord& line, DialogEventCode code, const DialogTable* table) {
    const auto name = table ? counted_text_at(table->procedure_names, code.position()) : std::nullopt;
    // Without a table, or with a position that yields no text or an empty one, the code points at
    // nothing and the line is refused.
    if (!name || name->empty()) return DbError::bad_dialog_reference;

    // For a menu item "SAVE" becomes "@SAVE", while "@SAVE" stays as it is.
    const bool needs_at_sign = line.event_flag == PdaEventFlag::menu_item && !name->starts_with('@');
    line.line_kind = PdaLineKind::procedure;
    line.set_event(needs_at_sign ? '@' + std::string(*name) : *name);
    return DbError::none;
}

}  // namespace

DbError check_event_line(DbPdaRecord& line, bool fold_keys) {
    if (line.is_comment()) return DbError::none;
    // A single character is a key and skips the rules for names, so digits and punctuation pass as
    // well.
    if (line.event_name.view().size() == 1) {
        if (fold_keys) line.event_name[0] = to_upper(line.event_name[0]);
        return take_key(line, line.event_name[0]);
    }

    // Two key names break the rule for names, and a menu item's procedure begins with an at sign.
    const std::string name = to_upper(trim(line.event_name.view()));
    const DbError fault = find_event(name) ? DbError::none : name_fault(name);
    if (fault != DbError::none && fault != DbError::name_begins_with_at_sign) return fault;

    line.event_name = name;
    if (name == space_key_name) return take_key(line, ' ');
    // The comparison uses the separate copy in `name`, so changing the line here is harmless.
    // "CTI" leaves the loop as "TAB", and the lookup below then finds the code under that name.
    for (const auto& [synonym, usual_name] : synonyms) {
        if (name == synonym) line.set_event(usual_name);
    }

    const Event* event = find_event(line.event_name.view());
    if (!event) return DbError::unknown_event;
    line.event_code = event->code;
    return DbError::none;
}

DbError name_event(DbPdaRecord& line, const DialogTable* table) {
    DialogEventCode code = line.event_code;
    // Only this copy loses the mark. A class of 0xB1 becomes 0x31, which `is_named_class` accepts;
    // with the mark left in, no case below would match.
    code.event_class = DialogEventClass{static_cast<std::uint8_t>(number_of(code.event_class) & ~class_mark)};

    switch (code.event_class) {
    case DialogEventClass::character_key: return name_key(line, code);
    case DialogEventClass::procedure: return name_procedure(line, code, table);
    case DialogEventClass::double_byte_key: line.event_name = as_text(bytes_of(code).last(2)); return DbError::none;
    default: return is_named_class(code.event_class) ? name_from_language(line, code) : DbError::bad_event_class;
    }
}

}  // namespace qv::dialog
