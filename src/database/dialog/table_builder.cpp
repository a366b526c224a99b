/*
 * Appends checked lines to a table held in memory. Statements go into one run of token bytes,
 * where an event records its start and length, while names, literals and references go into
 * sections of their own and tokens hold their one-based places. A statement belongs to the event
 * added last, so an event must come first. Limits and duplicates are tested before a line is
 * counted, which keeps line numbers in step with what was accepted.
 */
#include "database/dialog/table_builder.h"

namespace qv::dialog {
namespace {

constexpr std::size_t most_events = 512;

/// A position that does not fit is never stored: its table is too large to encode.
std::uint16_t next_position(const ByteBuffer& section) {
    return static_cast<std::uint16_t>(section.size() + 1);
}

// Writes a length byte and then the text, and returns the place of the length byte. `SAVE` in an
// empty section fills places 1 to 5, so the next entry begins at 6.
std::uint16_t append_counted(ByteBuffer& section, std::string_view text) {
    const std::uint16_t position = next_position(section);
    section.push_back(static_cast<std::uint8_t>(text.size()));
    append(section, as_bytes(text));
    return position;
}

// Tells which tokens get a fixup entry for the place of their value. An object needs its reference
// to decide, so its term must already hold one; numbers and literals get no entry.
std::optional<FixupKind> fixup_of(const Term& term) {
    switch (term.code) {
    case TokenCode::procedure: return FixupKind::procedure;
    case TokenCode::field:
    case TokenCode::alternate_field: return FixupKind::field;
    case TokenCode::menu_item: return FixupKind::menu_item;
    case TokenCode::loose_menu_item: return FixupKind::loose_menu_item;
    case TokenCode::object:
        return std::get<ReferenceEntry>(term.meaning).kind == ReferenceKind::control ? FixupKind::control
                                                                                     : FixupKind::object;
    default: return std::nullopt;
    }
}

/// What the stored statements of an event take of its room. Nothing when their tokens end inside one of them.
std::optional<std::size_t> line_size_of(ConstBytes tokens) {
    const auto take_term = [&](Statement& statement) {
        const auto token = take_token(tokens);
        // The code is enough, since `Statement::line_size` looks at nothing else of a term.
        if (token) statement.terms.push_back({token->code});
        return token.has_value();
    };

    std::size_t size = 0;
    while (!tokens.empty()) {
        Statement statement{FunctionCode{tokens.front()}};
        tokens = tokens.subspan(1);
        for (std::size_t operand = 0; operand < operand_count(statement.function); ++operand) {
            if (!take_term(statement)) return std::nullopt;
            // The field and its subscript follow the mark.
            const std::size_t more_terms = statement.terms.back().code == TokenCode::subscripted ? 2 : 0;
            for (std::size_t term = 0; term < more_terms; ++term) {
                if (!take_term(statement)) return std::nullopt;
            }
        }
        size += statement.line_size();
    }
    return size;
}

}  // namespace

std::optional<TableBuilder> TableBuilder::continuing(DialogTable table) {
    TableBuilder builder;
    if (!table.events.empty()) {
        const EventIndexEntry& last = table.events.back();
        // New statements go to the end of the tokens and lengthen the last event, so that event
        // must end there too. One that starts at 11 with 5 bytes needs exactly 15 token bytes: 11
        // + 5 = 15 + 1.
        if (std::size_t{last.token_position} + last.token_length != table.tokens.size() + 1) return std::nullopt;
        // Tokens that cannot be read are taken at their length, which is never less than what they measure.
        const auto tokens = table.tokens_of(last);
        builder.line_size_ = (tokens ? line_size_of(*tokens) : std::nullopt).value_or(last.token_length);
    }
    builder.table_ = std::move(table);
    return builder;
}

void TableBuilder::add_comment(std::string_view text) {
    // Counted first, so that the comment carries its own line number, starting at 1. The reader
    // uses that number to put it back between the other lines.
    count_line();
    table_.comments.push_back({table_.line_count, std::string(text)});
}

DbError TableBuilder::add_event(DialogEventCode code, PdaEventFlag flag) {
    for (const EventIndexEntry& event : table_.events) {
        if (event.code == code) return DbError::duplicate_event;
    }
    if (table_.events.size() >= most_events) return DbError::too_many_events;

    count_line();
    table_.events.push_back({.code = code, .token_position = next_position(table_.tokens), .flag = flag});
    line_size_ = 0;
    return DbError::none;
}

DbError TableBuilder::add_procedure(std::string_view name, PdaEventFlag flag) {
    const std::size_t names_before = table_.procedure_names.size();
    // Looking the name up may append it, so a refused event has to cut the names back to their old
    // size. A name already there keeps its position, and so a second event for the same procedure
    // is found as a duplicate.
    const DbError error = add_event(DialogEventCode::of_procedure(find_procedure(name)), flag);
    if (error != DbError::none) table_.procedure_names.resize(names_before);
    return error;
}

DbError TableBuilder::add_statement(const Statement& statement) {
    if (!has_open_event()) return DbError::statement_outside_event;
    // These are the bytes really stored, so a number's code counts here everywhere, unlike in
    // `line_size`.
    std::size_t length = 1;
    for (const Term& term : statement.terms) length += 1 + value_size(term.code);
    // Keeps one-based positions within 16 bits: after 65530 bytes a statement of 4 is taken and
    // one of 5 is refused.
    if (table_.tokens.size() + length >= UINT16_MAX) return DbError::too_many_statements;

    count_line();
    table_.tokens.push_back(number_of(statement.function));
    for (const Term& term : statement.terms) add_term(term);

    EventIndexEntry& event = table_.events.back();
    event.token_length += static_cast<std::uint16_t>(length);
    // The count stays at 255 when there are more statements, while the token length goes on
    // growing.
    if (event.statement_count < UINT8_MAX) ++event.statement_count;
    line_size_ += statement.line_size();
    return DbError::none;
}

void TableBuilder::add_term(const Term& term) {
    if (const auto kind = fixup_of(term)) {
        // Points at the value, one place after the code, and so must be worked out before the
        // token is appended. With 10 bytes stored, the code goes to 11 and the fixup says 12.
        table_.fixups.push_back({*kind, static_cast<std::uint16_t>(next_position(table_.tokens) + 1)});
    }
    append_token(table_.tokens, {term.code, value_of(term)});
}

std::uint32_t TableBuilder::value_of(const Term& term) {
    if (const auto* reference = std::get_if<ReferenceEntry>(&term.meaning)) return find_reference(*reference);
    if (const auto* text = std::get_if<std::string>(&term.meaning)) {
        const bool is_literal = term.code == TokenCode::literal || term.code == TokenCode::procedure_as_text;
        // A literal is appended anew each time, even if the same text is there already, while
        // other texts share one entry per name.
        return is_literal ? append_counted(table_.literals, *text) : find_procedure(*text);
    }
    return std::get<std::uint32_t>(term.meaning);
}

std::uint16_t TableBuilder::find_reference(const ReferenceEntry& reference) {
    auto& references = table_.references;
    const auto index =
        static_cast<std::size_t>(std::find(references.begin(), references.end(), reference) - references.begin());
    // Equal references share one entry. Numbers start at 1, so the first entry is 1 and a new one
    // after two others is 3.
    if (index == references.size()) references.push_back(reference);
    return static_cast<std::uint16_t>(index + 1);
}

std::uint16_t TableBuilder::find_procedure(std::string_view name) {
    std::size_t position = 1;
    while (const auto known = counted_text_at(table_.procedure_names, position)) {
        if (*known == name) return static_cast<std::uint16_t>(position);
        // Steps over the length byte and the text. The walk ends when no entry can be read at the
        // position, and the name is then appended.
        position += 1 + known->size();
    }
    return append_counted(table_.procedure_names, name);
}

void TableBuilder::count_line() {
    // Stops at 65535 instead of wrapping, so that later comments do not get small numbers and move
    // to the front.
    if (table_.line_count < UINT16_MAX) ++table_.line_count;
}

}  // namespace qv::dialog
