/*
 * Walks a stored table and hands out one line per call: a comment that is due, else the next
 * statement of the current event, else the next event. Opening an event sets the tokens that the
 * following calls use up. Operands turn from tokens into words through the table's own sections
 * and the name directory, and the names met on the way are kept until the next call. Damage in a
 * token ends its event, whereas a name that is gone costs just the one statement.
 */
#include "database/dialog/table_reader.h"

#include "database/dialog/event_line.h"

namespace qv::dialog {
namespace {

constexpr std::string_view table_corrupt = " ERROR: Dialog Table Corrupt For Current Event";
constexpr std::string_view function_not_found = " ERROR: Function Not Found";

/// Stands for the tokens of an event that points outside the table.
constexpr std::uint8_t impossible_statement[] = {0xFF};

// Callers reuse one record for many lines, so nothing of the line before may remain in it.
void clear_words(DbPdaRecord& line) {
    line.line_kind = PdaLineKind::event;
    line.set_event({});
    line.set_function({});
    line.operands = {};
}

void replace_with_comment(DbPdaRecord& line, std::string_view text) {
    clear_words(line);
    line.set_comment(text);
}

/// A keyword reads back as its key: padded with blanks to 16 characters and with zero bytes to 30.
std::optional<PdaOperand> attribute_operand(std::size_t number) {
    constexpr std::size_t blank_padded = 16;
    // Keyword numbers start at 1. With no operand to return for any other number, the rest of the
    // event is given up.
    if (number < 1 || number > std::size(attribute_keywords)) return std::nullopt;

    PdaOperand operand = PdaOperand::literal(attribute_keywords[number - 1]);
    std::fill(operand.text.data() + blank_padded, operand.text.data() + longest_name, '\0');
    return operand;
}

std::optional<std::string> owned(std::optional<std::string_view> text) {
    return text ? std::optional(std::string(*text)) : std::nullopt;
}

}  // namespace

DbError TableReader::next(DbPdaRecord& line) {
    clear_words(line);
    names_used_.clear();
    // Counted before the comments are looked at, so it is the number of the line now being made: a
    // comment numbered 3 comes out on the third call.
    ++lines_read_;

    if (comment_is_due()) {
        line.set_comment(table_.comments[comments_read_++].text);
    } else if (!tokens_.empty()) {
        read_statement(line);
    } else {
        return events_read_ < table_.events.size() ? read_event(line) : DbError::end_of_dialog;
    }
    return DbError::none;
}

bool TableReader::comment_is_due() const {
    if (comments_read_ == table_.comments.size()) return false;
    // A comment numbered beyond the last line still comes out at the end. Comments that share a
    // number follow one another, because the test below accepts a line count that has already
    // passed it.
    const bool nothing_else_left = tokens_.empty() && events_read_ == table_.events.size();
    return nothing_else_left || lines_read_ >= table_.comments[comments_read_].line_number;
}

DbError TableReader::read_event(DbPdaRecord& line) {
    const EventIndexEntry& event = table_.events[events_read_++];
    line.event_length = longest_name;
    line.event_code = event.code;
    line.event_flag = event.flag;

    const DbError error = name_event(line, &table_);
    // This error goes to the caller, and the event's tokens are not taken up. Other failures to
    // name the event leave a comment in its place, and its statements are still read.
    if (error == DbError::bad_event_class) return error;
    if (error != DbError::none) replace_with_comment(line, table_corrupt);

    event_is_lost_ = line.is_comment();
    // An empty run would pass for an event without statements. The impossible code makes the next
    // call report the damage instead.
    tokens_ = table_.tokens_of(event).value_or(impossible_statement);
    return DbError::none;
}

void TableReader::read_statement(DbPdaRecord& line) {
    // Statements carry no length, so once one cannot be read there is no telling where the next
    // begins, and the rest of the event's tokens are dropped.
    const auto give_up_event = [&] {
        tokens_ = {};
        replace_with_comment(line, table_corrupt);
    };

    const std::uint8_t code = tokens_.front();
    tokens_ = tokens_.subspan(1);
    if (code > last_function_code) return give_up_event();

    const Function* function = find_function(FunctionCode{code});
    line.result = function ? code : 0;
    // A code within the range that has no function costs just its own byte; reading goes on with
    // the byte after it.
    if (!function) return line.set_comment(function_not_found);

    line.function_name = function->name;
    line.function_length = longest_name;
    name_vanished_ = false;
    for (std::size_t i = 0; i < function->operands.size(); ++i) {
        const auto operand = read_operand();
        if (!operand) return give_up_event();
        line.operands[i] = *operand;
    }
    // The tokens are sound, so the statements after this one can still be read.
    if (name_vanished_) replace_with_comment(line, table_corrupt);
}

std::optional<PdaOperand> TableReader::read_operand() {
    const auto token = take_token(tokens_);
    if (!token) return std::nullopt;
    if (token->code == TokenCode::subscripted) return read_subscripted();
    if (token->code == TokenCode::attribute) return attribute_operand(token->value);

    const auto word = word_of(*token);
    if (!word) return std::nullopt;
    if (token->code == TokenCode::literal) return PdaOperand::literal(*word);

    PdaOperand operand = PdaOperand::plain(*word);
    // These names come back with the length of the whole field, which `normalise_length` replaces
    // with the true one when the line is checked again.
    if (token->code == TokenCode::object || token->code == TokenCode::menu_item) operand.length = longest_name;
    return operand;
}

std::optional<PdaOperand> TableReader::read_subscripted() {
    const auto table_token = take_token(tokens_);
    const auto table = table_token ? name_of(table_token->value) : std::nullopt;
    // The first byte of the subscript is looked at below, so there must be one.
    if (!table || tokens_.empty()) return std::nullopt;

    // Stands for any subscript code not listed below, of which the one code byte is skipped. A
    // listed one is read as a whole token, so that field `AMOUNT` with the number 3 gives
    // `AMOUNT(3)`.
    std::optional<std::string> subscript = "$Register";
    switch (TokenCode{tokens_.front()}) {
    case TokenCode::field:
    case TokenCode::alternate_field:
    case TokenCode::accumulator:
    case TokenCode::event_data:
    case TokenCode::short_number: {
        const auto token = take_token(tokens_);
        subscript = token ? word_of(*token) : std::nullopt;
        break;
    }
    default: tokens_ = tokens_.subspan(1);
    }
    if (!subscript) return std::nullopt;
    return PdaOperand::plain(*table + '(' + *subscript + ')');
}

/// Nothing when the token points outside the table, and empty for a code that means nothing.
std::optional<std::string> TableReader::word_of(Token token) {
    using enum TokenCode;
    switch (token.code) {
    case field:
    case alternate_field:
    case object:
    case menu_item: return name_of(token.value);
    case short_number:
    case long_number: return std::to_string(token.value);
    case literal:
    case procedure_as_text: return owned(counted_text_at(table_.literals, token.value));
    case procedure: return owned(counted_text_at(table_.procedure_names, token.value));
    case loose_menu_item:
    case named_menu_item: {
        auto name = counted_text_at(table_.procedure_names, token.value);
        // The stored form `@QUIT` goes back to `QUIT`, the form in which a line names a menu item;
        // the sign is added again when the statement is stored.
        if (name && name->starts_with('@')) name->remove_prefix(1);
        return owned(name);
    }
    default:
        for (const SpecialRegister& known : special_registers) {
            if (known.token.code == token.code) return std::string(known.name);
        }
        return std::string();
    }
}

std::optional<std::string> TableReader::name_of(std::size_t reference_number) {
    const ReferenceEntry* reference = table_.reference(reference_number);
    if (!reference) return std::nullopt;

    // Noted before the directory is asked, so `refers_to` also finds a name whose text is already
    // gone.
    names_used_.push_back(reference->name);
    const auto name = names_.text_of(reference->name);
    // Once set it holds for the whole statement, even if later names are found. The empty text
    // returned lets the remaining operands be read, which keeps the tokens in step for the next
    // statement.
    name_vanished_ = name_vanished_ || !name;
    return name.value_or("");
}

}  // namespace qv::dialog
