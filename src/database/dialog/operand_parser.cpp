/*
 * Turns the text of one operand into its kind and the terms that a table stores, guided by the
 * flags of the forms allowed in that place. Literals are settled first; other text is tried as a
 * register, a number and finally a name, which may be a field, group, object, procedure or menu
 * item. An attempt that returns nothing passes the text on, while one that returns a fault ends
 * the search. Results can also tell the caller which window to remember for later menu items.
 */
#include "database/dialog/operand_parser.h"

namespace qv::dialog {
namespace {

using Allow = OperandFlag;

constexpr std::size_t longest_first_word = 31;
constexpr std::size_t longest_subscripted_name = 61;

// The word ends at a blank or an opening bracket: "ROW(3)" gives "ROW". Without either it is the
// whole text.
std::string_view first_word(std::string_view text) {
    return text.substr(0, text.find_first_of(" ("));
}

// The bracket must follow the word directly, so "ROW (3)" has no subscript.
bool has_subscript(std::string_view text) {
    return text.substr(first_word(text).size()).starts_with('(');
}

bool is_numeric(FieldType type) {
    return is_decimal(type) || is_binary(type);
}

OperandKind kind_of(FieldType type) {
    switch (type) {
    case FieldType::alphanumeric: return OperandKind::alphanumeric;
    case FieldType::alphabetic: return OperandKind::text;
    case FieldType::national: return OperandKind::national;
    case FieldType::double_byte: return OperandKind::double_byte;
    // The kind `other` stands in no pair rule, so such fields are never refused for their partner.
    default: return is_numeric(type) ? OperandKind::number : OperandKind::other;
    }
}

Operand operand_of(const NamedThing& thing) {
    const bool is_control = thing.kind == NameKind::control;
    const ReferenceEntry reference{is_control ? ReferenceKind::control : ReferenceKind::object, thing.name};
    return {OperandKind::object, {{TokenCode::object, reference}}};
}

/// A window named this way is the one whose menu items are sought from now on; a control forgets it. Message boxes
/// and pages leave it as it is.
Operand remembering(const NamedThing& thing) {
    Operand operand = operand_of(thing);
    operand.remembered_window = thing.kind == NameKind::control ? 0 : thing.name;
    return operand;
}

// Ties a flag to the control kinds that satisfy it and to the fault for a control of another kind.
struct ControlForm {
    OperandFlag flag;
    std::array<ControlKind, 3> kinds;
    DbError fault;
};

constexpr ControlForm control_forms[] = {
    {Allow::scroll_bar, {ControlKind::scroll_bar}, DbError::not_a_scroll_bar},
    {Allow::list, {ControlKind::list_box, ControlKind::selection_box}, DbError::not_a_list},
    {Allow::button,
     {ControlKind::push_button, ControlKind::radio_button, ControlKind::check_box},
     DbError::not_a_button},
};

}  // namespace

Result<Operand, DbError> OperandParser::recognise(PdaOperand& operand) {
    if (operand.is_literal()) return quoted(operand);

    const std::string_view text = operand.text.view();
    // A filled attempt is final even if it holds a fault; only an empty one lets the next form
    // try.
    if (Attempt attempt = special_register(text)) return *attempt;
    if (Attempt attempt = number(text)) return *attempt;
    return name(text);
}

OperandParser::Recognised OperandParser::quoted(PdaOperand& operand) const {
    // Where both literals and attributes are allowed, the text is taken as a literal and no
    // keyword is looked for.
    if (allows(Allow::literal)) return Operand{OperandKind::text, {{TokenCode::literal, std::string(operand.view())}}};
    if (!allows(Allow::attribute)) return DbError::operand_not_recognised;

    // Case, trailing blanks and anything from a NUL onwards do not count when the keyword is
    // compared.
    const std::string keyword = to_upper(trim_right(before_nul(operand.text.first(longest_name))));
    const auto* found = std::ranges::find(attribute_keywords, keyword);
    if (found == std::end(attribute_keywords)) return DbError::operand_not_recognised;

    // The keyword is never longer than the text it came from, so it fits. The shorter length is
    // what cuts off any old characters behind it.
    std::ranges::copy(keyword, operand.text.data());
    operand.length = static_cast<std::uint8_t>(keyword.size());
    // Keywords are stored by position counted from 1, so changing their order would change the
    // meaning of stored tables.
    return Operand{.terms = {{TokenCode::attribute, static_cast<std::uint32_t>(found - attribute_keywords + 1)}}};
}

OperandParser::Attempt OperandParser::special_register(std::string_view text) const {
    for (const SpecialRegister& known : special_registers) {
        // The first prefix match decides. If one register's name begins with another's, the longer
        // must come first in the list, or it would be refused as text after the shorter.
        if (!text.starts_with(known.name)) continue;
        if (text.size() > known.name.size() && text[known.name.size()] != ' ') return DbError::text_after_register;
        if (!allows(known.flag)) return DbError::operand_not_recognised;

        // Date and time get the kind `other` because the assignment rules refuse special registers
        // together with text.
        const bool is_clock = known.flag == Allow::date || known.flag == Allow::time;
        Operand operand{is_clock ? OperandKind::other : OperandKind::special_register,
                        {{known.token.code, known.token.value}}};
        // In the screenset's own dialog it names no window, and the one remembered stays.
        if (known.flag == Allow::this_window && context_.own_window) operand.remembered_window = context_.own_window;
        return operand;
    }
    return std::nullopt;
}

OperandParser::Attempt OperandParser::number(std::string_view text) const {
    // Where no number is allowed the digits are left alone, since they may begin a name.
    if (!allows({Allow::number, Allow::short_number})) return std::nullopt;
    if (text.starts_with('-')) return DbError::negative_number;

    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    if (digits.empty()) return std::nullopt;
    const auto value = parse_number(digits);
    if (!value) return DbError::number_too_large;

    // A name may begin with digits.
    const char next = digits.size() < text.size() ? text[digits.size()] : ' ';
    // "12-A" goes on as a possible name, while "12.5" is refused here because a full stop can
    // continue neither a number nor a name.
    if ((next >= 'A' && next <= 'Z') || next == '-') return std::nullopt;
    if (next != ' ') return DbError::name_bad_character;

    // 65535 still takes the short form. 65536 needs the long one, which a place that allows only
    // short numbers refuses.
    if (*value <= UINT16_MAX) return Operand{OperandKind::number, {{TokenCode::short_number, *value}}};
    if (!allows(Allow::number)) return DbError::number_too_large;
    return Operand{OperandKind::number, {{TokenCode::long_number, *value}}};
}

OperandParser::Recognised OperandParser::name(std::string_view text) {
    // Only the lookup uses the shortened word. The whole text is passed along because the data
    // forms still need its subscript.
    const std::string word = to_upper(first_word(text));
    if (word.size() > longest_first_word) return DbError::first_word_too_long;

    const auto thing = names_.find(word);
    // A failed lookup is not yet a fault, as procedures and menu items need not be known under
    // this word. Its error is kept for the last line, where no other form is left.
    if (thing) {
        if (Attempt attempt = field(*thing, text)) return *attempt;
        if (Attempt attempt = group(*thing, text)) return *attempt;
        if (Attempt attempt = object(*thing)) return *attempt;
    }
    if (allows({Allow::procedure, Allow::procedure_as_text})) return procedure(word, text);
    if (allows(Allow::menu_item)) return menu_item(word);
    return thing ? DbError::operand_not_recognised : thing.error();
}

OperandParser::Attempt OperandParser::field(const NamedThing& thing, std::string_view text) {
    const FieldType type = thing.field_type;
    if (!allows({Allow::field, Allow::alternate_field})) return std::nullopt;
    // The type is none both for things that are not fields and for fields whose record could not
    // be read, so later forms get their turn.
    if (type == FieldType::none || type == FieldType::group) return std::nullopt;

    // Object references pass both type filters below, and their own flag alone then decides.
    const bool is_reference = type == FieldType::object_reference;
    if (allows(Allow::only_text_fields) && !holds_characters(type) && !is_reference) return DbError::not_a_text_field;
    if (allows(Allow::only_numeric_fields) && !is_numeric(type) && !is_reference) return DbError::not_a_numeric_field;
    if (is_reference && !allows(Allow::object_reference_fields)) return DbError::object_reference_not_allowed;
    // Both directions are checked: a field in a group needs a subscript, and one outside must not
    // have it.
    if (thing.occurs != has_subscript(text))
        return thing.occurs ? DbError::subscript_missing : DbError::subscript_not_allowed;

    return data_item(thing, kind_of(type), allows(Allow::field) ? TokenCode::field : TokenCode::alternate_field, text);
}

OperandParser::Attempt OperandParser::group(const NamedThing& thing, std::string_view text) {
    if (!allows({Allow::group, Allow::alternate_group}) || thing.field_type == FieldType::none) return std::nullopt;
    // Where fields are allowed, `field` has already settled every other type, so this is reached
    // only in places that take groups without fields.
    if (thing.field_type != FieldType::group) return DbError::not_a_group;
    return data_item(thing, OperandKind::group, allows(Allow::group) ? TokenCode::field : TokenCode::alternate_field,
                     text);
}

OperandParser::Recognised OperandParser::data_item(const NamedThing& thing, OperandKind kind, TokenCode code,
                                                   std::string_view text) {
    const Term item{code, ReferenceEntry{ReferenceKind::field, thing.name}};
    if (!has_subscript(text)) return Operand{kind, {item}};

    // The text is cut at the first blank, so a blank inside the brackets, as in "ROW(A B)", leaves
    // "ROW(A" and counts as not closed.
    const std::string_view whole = text.substr(0, text.find(' '));
    if (whole.size() > longest_subscripted_name) return DbError::subscript_too_long;
    if (!whole.ends_with(')')) return DbError::subscript_not_closed;

    // For "ROW(12)" the start is 4 and the length 7 - 4 - 1 = 2, which gives "12".
    const std::size_t start = whole.find('(') + 1;
    const auto index = subscript(whole.substr(start, whole.size() - start - 1));
    if (!index) return index.error();
    // The marker comes first, then the item, then its index; a reader needs the marker to know
    // that two more terms belong together.
    return Operand{kind, {{TokenCode::subscripted}, item, *index}};
}

Result<Term, DbError> OperandParser::subscript(std::string_view text) {
    if (!text.empty() && std::ranges::all_of(text, is_digit)) {
        // A number too large to parse becomes the highest value, so it meets the same fault as
        // 70000 does.
        const std::uint32_t value = parse_number(text).value_or(UINT32_MAX);
        if (value > UINT16_MAX) return DbError::number_too_large;
        return Term{TokenCode::short_number, value};
    }
    if (text.starts_with("$REGISTER")) return Term{TokenCode::accumulator};
    if (text == "$EVENT-DATA") return Term{TokenCode::event_data};

    const auto thing = names_.find(to_upper(text));
    if (!thing) return thing.error();
    if (thing->field_type == FieldType::none) return DbError::subscript_not_a_field;
    // An index field may not need a subscript of its own, which keeps subscripts to one level.
    if (thing->occurs) return DbError::subscript_occurs;
    if (allows(Allow::only_numeric_fields) && !is_numeric(thing->field_type)) return DbError::subscript_not_numeric;
    return Term{TokenCode::field, ReferenceEntry{ReferenceKind::field, thing->name}};
}

OperandParser::Attempt OperandParser::object(const NamedThing& thing) const {
    const bool is_object = thing.kind == NameKind::object;
    const bool is_control = thing.kind == NameKind::control;
    // An empty class equals no value, so controls and objects with unreadable records do not count
    // as message boxes.
    const bool is_message_box = thing.object_class == ObjectClass::message_box;

    if (allows(Allow::message_box)) {
        if (is_message_box) return operand_of(thing);
        // With windows or controls allowed as well, anything else may still fit further down.
        if (!allows(Allow::window_or_control)) return DbError::not_a_message_box;
    }
    if (allows(Allow::page)) {
        return thing.object_class == ObjectClass::notebook_page ? Recognised(operand_of(thing)) : DbError::not_a_page;
    }
    if (allows(Allow::any_object) && is_object) return remembering(thing);

    // The first form whose flag is set decides, and later ones are not tried. If both lists and
    // buttons were allowed, a push button would get the fault for lists.
    for (const ControlForm& form : control_forms) {
        if (!allows(form.flag)) continue;
        if (!thing.control_kind) return DbError::not_a_control;
        return std::ranges::count(form.kinds, *thing.control_kind) != 0 ? Recognised(remembering(thing)) : form.fault;
    }
    if (allows(Allow::window_or_control) && ((is_object && !is_message_box) || is_control)) return remembering(thing);
    return std::nullopt;
}

OperandParser::Recognised OperandParser::procedure(std::string_view word, std::string_view text) const {
    const DbError fault = name_fault(word);
    if (fault != DbError::none && fault != DbError::name_begins_with_at_sign) return fault;
    // `check_event_line` would take a line of this name for an event, so the procedure could not
    // be begun.
    if (find_event(word)) return DbError::procedure_is_an_event;

    // This form keeps the text as typed, neither cut nor put in upper case.
    if (allows(Allow::procedure_as_text)) return Operand{.terms = {{TokenCode::procedure_as_text, std::string(text)}}};
    // In upper case, as the line that begins the procedure is.
    return Operand{.terms = {{TokenCode::procedure, to_upper(trim_right(text.substr(0, longest_name)))}}};
}

OperandParser::Recognised OperandParser::menu_item(std::string_view word) {
    const DbError fault = name_fault(word);
    // The at sign is added below, so a typed one would be doubled.
    if (fault == DbError::name_begins_with_at_sign) return DbError::menu_item_with_at_sign;
    if (fault != DbError::none) return fault;

    // A stored item operand reads as the procedure that stands for the item.
    std::string procedure_name = '@' + std::string(word);
    // With no window to search, the item is stored by its text. "SAVE" becomes "@SAVE", and an
    // item of 30 characters loses its last one in the term but not in the stored text. The term is
    // built before the string is moved, as the initialisers run in order.
    if (!context_.remembered_window) {
        return Operand{.terms = {{TokenCode::loose_menu_item, procedure_name.substr(0, longest_name)}},
                       .stored_text = std::move(procedure_name)};
    }
    const auto item = names_.find_menu_item(context_.remembered_window, word);
    if (!item) return DbError::name_not_found;
    return Operand{.terms = {{TokenCode::menu_item, ReferenceEntry{ReferenceKind::menu_item, *item}}},
                   .stored_text = std::move(procedure_name)};
}

}  // namespace qv::dialog
