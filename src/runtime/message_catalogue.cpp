/*
 * Finds a message by set and number and fills in its inserts. Both public methods go through
 * `find` to `load`, which reads a set's file at the first request for it and keeps the parsed
 * lines in `sets_`. Later changes to the file are therefore not seen by the same object.
 */
#include "runtime/message_catalogue.h"

#include "interfaces/digits.h"
#include "runtime/whole_files.h"

namespace qv {
namespace {

std::string_view unquoted(std::string_view text) {
    // The next quote after the first must be the last character, so `"a" or "b"` keeps its quotes.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.find('"', 1) == text.size() - 1;
    return quoted ? text.substr(1, text.size() - 2) : text;
}

std::string filled_in(std::string_view pattern, std::span<const std::string_view> inserts, bool as_given) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (c == '%' && next >= '1' && next <= '9') {
            const auto index = static_cast<std::size_t>(next - '1');
            // An insert that was not passed leaves nothing in the text. What is inserted is not
            // scanned again, so a %1 inside an insert stays as it is.
            if (index < inserts.size()) text += as_given ? inserts[index] : trim_right(before_nul(inserts[index]));
        } else if (c == '\\' && next == 'n') {
            text += '\n';
        } else {
            text += c;
            if (next != c || (c != '%' && c != '\\')) continue;
        }
        ++i;
    }
    return text;
}

}  // namespace

std::optional<std::string> MessageCatalogue::text(std::string_view set, unsigned number,
                                                  std::initializer_list<std::string_view> inserts) {
    const std::string* const pattern = find(set, number);
    return pattern ? std::optional(filled_in(*pattern, inserts, false)) : std::nullopt;
}

std::optional<std::string> MessageCatalogue::text_as_given(std::string_view set, unsigned number,
                                                           std::initializer_list<std::string_view> inserts) {
    const std::string* const pattern = find(set, number);
    return pattern ? std::optional(filled_in(*pattern, inserts, true)) : std::nullopt;
}

const std::string* MessageCatalogue::find(std::string_view set, unsigned number) {
    const MessageSet& messages = load(set);
    const auto found = messages.find(number);
    return found != messages.end() ? &found->second : nullptr;
}

const MessageCatalogue::MessageSet& MessageCatalogue::load(std::string_view set) {
    // The set is entered before its file is read, so a file that is missing or cannot be read
    // leaves an empty set and is not tried again.
    const auto [entry, is_new] = sets_.try_emplace(to_lower(trim(before_nul(set))));
    MessageSet& messages = entry->second;
    if (!is_new) return messages;

    const auto path = names_.locate("$QVGDIR/messages/" + entry->first + ".msg");
    const ByteBuffer contents = path ? read_file(files_, *path).value_or({}) : ByteBuffer{};
    for (const std::string_view line : split_lines(as_text(contents))) {
        // A line without a blank ends at its size, since `substr` would throw on `npos`.
        const std::size_t blank = std::min(line.find(' '), line.size());
        if (const auto number = parse_number(line.substr(0, blank))) {
            // When a number occurs twice, the first line wins, as `emplace` does not overwrite.
            messages.emplace(*number, unquoted(trim(line.substr(blank))));
        }
    }
    return messages;
}

}  // namespace qv
