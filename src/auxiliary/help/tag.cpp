/*
 * Splits a piece of markup into an upper-case name and its attributes. `begins` decides whether a
 * `<` opens markup at all. `take` then reads token by token and moves the caller's view past the
 * closing `>`, or to the end of the text if there is none.
 */
#include "auxiliary/help/tag.h"

#include "interfaces/text.h"

namespace qv::help {
namespace {

constexpr std::string_view white_space = " \t\r\n";
constexpr std::size_t longest_name = 16;
constexpr std::size_t longest_value = 256;
constexpr std::size_t most_attributes = 16;

void skip_blanks(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(white_space), text.size()));
}

/// Quotes are dropped. A ">" ends the token even inside them, so that a forgotten quote costs only its tag.
std::string take_token(std::string_view& text, std::size_t longest) {
    std::string token;
    char quote = 0;
    // Characters beyond `longest` are still passed, just not kept, so the end of a long token is
    // not read as the next one.
    for (; !text.empty() && text.front() != '>'; text.remove_prefix(1)) {
        const char c = text.front();
        const bool is_blank = white_space.find(c) != std::string_view::npos;
        if (quote == 0 && (is_blank || c == '<' || c == '=')) break;

        if (quote == 0 && (c == '"' || c == '\'')) {
            quote = c;
        } else if (quote != 0 && c == quote) {
            quote = 0;
        } else if (token.size() < longest) {
            token += is_blank ? ' ' : c;
        }
    }
    // Leaves the next sign in front, which lets `ALIGN = left` read like `ALIGN=left`.
    skip_blanks(text);
    return token;
}

}  // namespace

// Text such as "a < b" or "<3" is not markup, as neither a letter, a slash with a letter nor "!"
// follows.
bool Tag::begins(std::string_view after_bracket) {
    if (after_bracket.starts_with('!')) return true;
    if (after_bracket.starts_with('/')) after_bracket.remove_prefix(1);
    return !after_bracket.empty() && is_letter(after_bracket.front());
}

Tag Tag::take(std::string_view& after_bracket) {
    std::string_view& text = after_bracket;
    Tag tag{to_upper(take_token(text, longest_name))};

    while (!text.empty() && text.front() != '>') {
        // A stray sign would give an empty token and the loop would not move on, so it is passed
        // here.
        if (text.front() == '<' || text.front() == '=') {
            text.remove_prefix(1);
            skip_blanks(text);
            continue;
        }
        Attribute attribute{to_upper(take_token(text, longest_name))};
        if (text.starts_with('=')) {
            text.remove_prefix(1);
            skip_blanks(text);
            attribute.value = take_token(text, longest_value);
        }
        // A full list gives up its newest entry: a seventeenth attribute replaces the sixteenth.
        if (tag.attributes.size() == most_attributes) tag.attributes.pop_back();
        tag.attributes.push_back(std::move(attribute));
    }
    if (!text.empty()) text.remove_prefix(1);
    return tag;
}

std::optional<std::string> Tag::value_of(std::string_view attribute) const {
    std::optional<std::string> value;
    for (const Attribute& each : attributes) {
        // The last of several wins; if that one has no value, the result is empty, just as for a
        // missing attribute.
        if (each.name == attribute) value = each.value;
    }
    return value;
}

}  // namespace qv::help
