/*
 * Writes single lines of the text form and reads them back. On the way out, LineWriter gives each
 * part its own leading blank and quotes what could not stand bare. On the way in, LineCursor cuts
 * the text into lines, and TextLine::parse runs a Scanner over one of them, which undoes the
 * quoting and leaves a keyword and a list of values. The readers look values up by key and mark
 * them as used, so unused_key() means something only after all wanted keys were read. Faults are
 * thrown as a LineFault with the line's number.
 */
#include "tools/exchange/text_form.h"

#include <charconv>

namespace qv::tools {
namespace {

constexpr std::string_view hex_digits = "0123456789ABCDEF";

// Bytes from 0x80 up fail whether char is signed or not: signed they are below the blank, unsigned
// they are not below 0x7F.
bool is_plain(char c) {
    return c > ' ' && c < 0x7F && c != '"' && c != '=' && c != '\\';
}

/// A bare word where it can be one, so that names and numbers read as they are.
std::string quoted_if_needed(std::string_view text) {
    // An empty text needs its quotes to be seen at all, and # in front is the mark of bytes or a
    // comment. So AB-1 stays as it is, while A B, A=B and #1 are put in quotes.
    const bool bare = !text.empty() && text.front() != '#' && std::all_of(text.begin(), text.end(), is_plain);
    if (bare) return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < ' ' || byte >= 0x7F) {
            out += "\\x";
            out += hex_digits[byte >> 4];
            out += hex_digits[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + '"';
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char upper = to_upper(c);
    return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

struct Token {
    std::string text;
    bool quoted = false;
};

class Scanner {
public:
    Scanner(std::string_view line, std::size_t number) : rest_(line), number_(number) {}

    // Skips blanks as well as testing, so it has to be called, and return false, before next(),
    // which reads the front character without a check.
    bool at_end() {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) rest_.remove_prefix(1);
        return rest_.empty();
    }

    /// A word, or the key of a pair together with its `=`.
    Token next() {
        if (rest_.front() == '"') return {quoted(), true};
        std::size_t end = 0;
        while (end < rest_.size() && rest_[end] != ' ' && rest_[end] != '\t' && rest_[end] != '=' &&
               rest_[end] != '"') {
            ++end;
        }
        // The = stays on the token, which is how parse() tells a key from a word: X=5 gives X=
        // here and leaves 5 for value().
        if (end < rest_.size() && rest_[end] == '=') ++end;
        Token token{std::string(rest_.substr(0, end))};
        rest_.remove_prefix(end);
        if (token.text.empty()) fail(FormFault::quote_inside_word);
        return token;
    }

    /// The value right after a key's `=`.
    Token value() {
        if (rest_.empty() || rest_.front() == ' ' || rest_.front() == '\t') return {};
        if (rest_.front() == '"') return {quoted(), true};
        Token token = next();
        // A value ending in = means that a second pair ran into the first, as in A=B=C, where
        // next() returns B= here.
        if (token.text.back() == '=') fail(FormFault::second_equals, {token.text});
        return token;
    }

    [[noreturn]] void fail(FormFault fault, std::vector<std::string> inserts = {}) const {
        throw LineFault{number_, {fault, std::move(inserts)}};
    }

private:
    std::string quoted() {
        std::string text;
        rest_.remove_prefix(1);
        while (!rest_.empty() && rest_.front() != '"') {
            char c = rest_.front();
            rest_.remove_prefix(1);
            if (c == '\\') c = escaped();
            text += c;
        }
        if (rest_.empty()) fail(FormFault::text_not_closed);
        rest_.remove_prefix(1);
        if (!rest_.empty() && rest_.front() != ' ' && rest_.front() != '\t') fail(FormFault::no_blank_after_text);
        return text;
    }

    char escaped() {
        if (rest_.empty()) fail(FormFault::backslash_at_end);
        const char c = rest_.front();
        rest_.remove_prefix(1);
        if (c == '"' || c == '\\') return c;
        if (c != 'x' || rest_.size() < 2 || hex_value(rest_[0]) < 0 || hex_value(rest_[1]) < 0) {
            fail(FormFault::bad_escape);
        }
        const int value = hex_value(rest_[0]) * 16 + hex_value(rest_[1]);
        rest_.remove_prefix(2);
        return static_cast<char>(value);
    }

    std::string_view rest_;
    std::size_t number_;
};

}  // namespace

LineWriter& LineWriter::word(std::string_view word) {
    line_ += ' ' + quoted_if_needed(word);
    return *this;
}

LineWriter& LineWriter::number(std::string_view key, std::int64_t value) {
    line_ += ' ' + std::string(key) + '=' + std::to_string(value);
    return *this;
}

LineWriter& LineWriter::text(std::string_view key, std::string_view text) {
    line_ += ' ' + std::string(key) + '=' + quoted_if_needed(text);
    return *this;
}

LineWriter& LineWriter::bytes(std::string_view key, ConstBytes bytes) {
    // The bytes 41 00 0F 00 00 are written as #41000F: zeros inside stay, those at the end go. No
    // bytes, or only zeros, give a lone #.
    std::size_t length = bytes.size();
    while (length > 0 && bytes[length - 1] == 0) --length;
    line_ += ' ' + std::string(key) + "=#";
    for (const std::uint8_t byte : bytes.first(length)) {
        line_ += hex_digits[byte >> 4];
        line_ += hex_digits[byte & 0xF];
    }
    return *this;
}

// The value goes out without quoting, so the caller must pass a word that needs none.
LineWriter& LineWriter::choice(std::string_view key, std::string_view value) {
    line_ += ' ' + std::string(key) + '=' + std::string(value);
    return *this;
}

std::optional<TextLine> TextLine::parse(std::string_view text, std::size_t number) {
    Scanner scanner(text, number);
    if (scanner.at_end()) return std::nullopt;
    TextLine line;
    line.number_ = number;
    const Token keyword = scanner.next();
    if (keyword.text.starts_with('#')) return std::nullopt;
    if (keyword.quoted || keyword.text.back() == '=') scanner.fail(FormFault::no_keyword);
    line.keyword_ = keyword.text;
    while (!scanner.at_end()) {
        Token token = scanner.next();
        if (token.quoted || token.text.back() != '=') {
            line.values_.push_back({.text = std::move(token.text)});
            continue;
        }
        std::string key = token.text.substr(0, token.text.size() - 1);
        if (key.empty()) scanner.fail(FormFault::equals_without_key);
        // find() sees the keys gathered so far, so the second A in A=1 A=2 is refused. Words are
        // stored under an empty key, which was ruled out just above.
        if (line.find(key)) scanner.fail(FormFault::key_twice, {key});
        line.values_.push_back({.key = std::move(key), .text = scanner.value().text});
    }
    return line;
}

std::vector<std::string> TextLine::words() const {
    std::vector<std::string> words;
    for (const Value& value : values_) {
        if (value.key.empty()) words.push_back(value.text);
    }
    return words;
}

const TextLine::Value* TextLine::find(std::string_view key) const {
    for (const Value& value : values_) {
        if (value.key == key) return &value;
    }
    return nullptr;
}

std::optional<std::string> TextLine::text(std::string_view key) const {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    value->used = true;
    return value->text;
}

std::optional<std::int64_t> TextLine::number(std::string_view key, std::int64_t lowest, std::int64_t highest) const {
    const auto text = this->text(key);
    if (!text) return std::nullopt;
    std::int64_t value = 0;
    const char* const end = text->data() + text->size();
    const auto [at, error] = std::from_chars(text->data(), end, value);
    // from_chars takes no leading blank or plus sign, and the whole value must be used up, so 12x,
    // +5, an empty text and a number too large for 64 bits all end here.
    if (error != std::errc{} || at != end) fail(FormFault::not_whole_number, {std::string(key)});
    if (value < lowest || value > highest) {
        fail(FormFault::number_out_of_range, {std::string(key), std::to_string(lowest), std::to_string(highest)});
    }
    return value;
}

std::optional<ByteBuffer> TextLine::bytes(std::string_view key, std::size_t longest) const {
    const auto text = this->text(key);
    if (!text) return std::nullopt;
    // The # and two digits for each byte make an odd length: #0A1F has five characters, and a lone
    // # is an empty run of bytes.
    if (!text->starts_with('#') || text->size() % 2 != 1) {
        fail(FormFault::not_bytes, {std::string(key)});
    }
    ByteBuffer bytes;
    for (std::size_t i = 1; i < text->size(); i += 2) {
        const int high = hex_value((*text)[i]);
        const int low = hex_value((*text)[i + 1]);
        if (high < 0 || low < 0) fail(FormFault::not_hexadecimal, {std::string(key)});
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    if (bytes.size() > longest) {
        fail(FormFault::bytes_too_long, {std::string(key), std::to_string(longest)});
    }
    return bytes;
}

std::optional<std::string> TextLine::unused_key() const {
    for (const Value& value : values_) {
        if (!value.key.empty() && !value.used) return value.key;
    }
    return std::nullopt;
}

// Keeps one row of the edit distance table. After round i, row[j] is the cost of turning the first
// i letters of from into the first j of to. WIDHT and WIDTH are 2 apart, since two swapped letters
// count as two changes.
std::size_t letters_apart(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        // Holds the previous round's entry at j - 1, which row[j - 1] no longer does once it is
        // overwritten.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t above = row[j];
            const bool same = to_upper(from[i - 1]) == to_upper(to[j - 1]);
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

void TextLine::fail(FormFault fault, std::vector<std::string> inserts) const {
    // A key that is missing may stand on the line misspelt.
    if (fault == FormFault::key_missing && !inserts.empty()) {
        for (const Value& value : values_) {
            // A key that was read already is known to be right and is passed over; of the others,
            // the first within two letters is named.
            if (value.key.empty() || value.used || letters_apart(value.key, inserts.front()) > 2) continue;
            throw LineFault{number_, {FormFault::key_misspelt, {inserts.front(), value.key}}};
        }
    }
    throw LineFault{number_, {fault, std::move(inserts)}};
}

// The view points into the text, which must outlive it. A line feed at the very end starts no
// further line, while a blank line in the middle comes back as an empty view.
std::optional<std::string_view> LineCursor::next() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t end = std::min(rest_.find('\n'), rest_.size());
    std::string_view line = rest_.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    return line;
}

}  // namespace qv::tools
