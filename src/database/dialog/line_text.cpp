/*
 * Converts dialog between written lines and records. Splitting works on one view that each helper
 * shortens from the front, leaving it at the next word, so what remains at the end shows whether
 * there were too many words. Writing reverses this and quotes whatever splitting would otherwise
 * read differently.
 */
#include "database/dialog/line_text.h"

namespace qv::dialog {
namespace {

constexpr char comment_mark = '*';
/// The asterisk's own key, which would otherwise begin a comment.
constexpr std::string_view quoted_comment_mark = "\"*\"";
constexpr std::string_view blanks = " \t";
constexpr std::string_view indent = "    ";

using OperandText = decltype(PdaOperand::text);
using NameText = decltype(DbPdaRecord::event_name);

void skip_blanks(std::string_view& text) {
    // When there are only blanks the search finds nothing, and the minimum then empties the view
    // instead of cutting past its end.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
}

std::string_view take_word(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(blanks));
    text.remove_prefix(word.size());
    skip_blanks(text);
    return word;
}

std::optional<std::string> take_literal(std::string_view& text) {
    const char quote = text.front();
    std::string characters;
    // At a doubled quote the condition steps onto the second one, which the loop then appends. In
    // 'it''s' the quote at 3 moves `i` to 4, and the result is it's. At the closing quote `i` ends
    // just behind it, which is the length to cut off.
    for (std::size_t i = 1; i < text.size(); characters += text[i++]) {
        if (text[i] != quote || (++i < text.size() && text[i] == quote)) continue;
        text.remove_prefix(i);
        skip_blanks(text);
        return characters;
    }
    return std::nullopt;
}

Result<PdaOperand, LineTextFault> take_operand(std::string_view& text) {
    const bool quoted = text.front() == '"' || text.front() == '\'';
    const auto word = quoted ? take_literal(text) : std::string(take_word(text));
    if (!word) return LineTextFault::literal_not_closed;
    if (!OperandText::holds(*word)) return LineTextFault::word_too_long;
    return quoted ? PdaOperand::literal(*word) : PdaOperand::plain(*word);
}

std::string text_of_operand(const PdaOperand& operand) {
    if (!operand.is_literal()) return std::string(trim_right(operand.view()));

    // The quote character is the one that `PdaOperand::literal` picks for these characters, not
    // the one kept in the operand.
    const char quote = PdaOperand::literal(operand.view()).quote;
    std::string text(1, quote);
    for (const char c : operand.view()) text.append(c == quote ? 2 : 1, c);
    return text + quote;
}

}  // namespace

Result<DbPdaRecord, LineTextFault> split_line(std::string_view text) {
    // This must be read before the blanks are skipped, as it alone tells a statement from an
    // event.
    const bool indented = text.find_first_of(blanks) == 0;
    skip_blanks(text);

    DbPdaRecord line;
    // Tested before the indent counts, so an indented asterisk begins a comment too.
    if (text.starts_with(comment_mark)) {
        if (!OperandText::holds(text.substr(1))) return LineTextFault::word_too_long;
        line.set_comment(text.substr(1));
        return line;
    }

    const std::string_view name = take_word(text);
    if (!NameText::holds(name)) return LineTextFault::word_too_long;
    if (!indented) {
        // `take_word` has already dropped trailing blanks, so only a real second word is refused.
        if (!text.empty()) return LineTextFault::too_many_words;
        line.set_event(name == quoted_comment_mark ? name.substr(1, 1) : name);
        return line;
    }

    line.set_function(name);
    for (PdaOperand& operand : line.operands) {
        // `take_operand` looks at the first character and so needs text that is not empty.
        if (text.empty()) break;
        const auto taken = take_operand(text);
        if (!taken) return taken.error();
        operand = *taken;
    }
    if (!text.empty()) return LineTextFault::too_many_words;
    return line;
}

std::string text_of_line(const DbPdaRecord& line) {
    if (line.is_comment()) return comment_mark + std::string(trim_right(line.operands[0].view()));
    if (line.is_event()) {
        return std::string(line.event_name == quoted_comment_mark.substr(1, 1) ? quoted_comment_mark
                                                                               : line.event_name.view());
    }

    std::string text = std::string(indent) + line.function_name.str();
    for (const PdaOperand& operand : line.operands) {
        // An empty literal has length 0 but must still be written as two quotes, or the operands
        // after it would move forward by one place.
        if (operand.length != 0 || operand.is_literal()) text += ' ' + text_of_operand(operand);
    }
    return text;
}

}  // namespace qv::dialog
