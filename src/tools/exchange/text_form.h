// The screenset's text form, one line at a time: a keyword, then words and `key=value` pairs. A value is a bare word,
// a text in double quotes, or bytes as `#` and hexadecimal digits. The form itself is described in docs/text-form.md.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interfaces/fields.h"
#include "tools/exchange/form_faults.h"

namespace qv::tools {

class LineWriter {
public:
    explicit LineWriter(std::string_view keyword) : line_(keyword) {}

    LineWriter& word(std::string_view word);
    LineWriter& number(std::string_view key, std::int64_t value);
    LineWriter& text(std::string_view key, std::string_view text);
    /// Trailing zero bytes are left out; a reader puts them back.
    LineWriter& bytes(std::string_view key, ConstBytes bytes);
    /// A bare word, where the reader expects one of a few.
    LineWriter& choice(std::string_view key, std::string_view value);

    std::string str() const { return line_ + '\n'; }

private:
    std::string line_;
};

/// How many letters must be put in, taken out or changed to turn one name into the other, ignoring case.
std::size_t letters_apart(std::string_view from, std::string_view to);

/// What went wrong on a line.
struct LineFault {
    std::size_t line = 0;
    FaultText reason;
};

class TextLine {
public:
    struct Value {
        std::string key;  ///< Empty for a word.
        std::string text;
        mutable bool used = false;
    };

    /// Nothing for a blank line or a comment. Throws `LineFault`, as do the readers below for a value that is not of
    /// their kind; the importer catches it before anything is changed or, failing that, undoes what was.
    static std::optional<TextLine> parse(std::string_view text, std::size_t number);

    const std::string& keyword() const { return keyword_; }
    std::size_t number() const { return number_; }

    /// The words that follow the keyword.
    std::vector<std::string> words() const;

    /// The value, when the line has that key.
    std::optional<std::string> text(std::string_view key) const;
    std::optional<std::int64_t> number(std::string_view key, std::int64_t lowest, std::int64_t highest) const;
    std::optional<ByteBuffer> bytes(std::string_view key, std::size_t longest) const;

    std::string text_or(std::string_view key, std::string_view otherwise) const {
        return text(key).value_or(std::string(otherwise));
    }
    std::int64_t number_or(std::string_view key, std::int64_t lowest, std::int64_t highest,
                           std::int64_t otherwise = 0) const {
        return number(key, lowest, highest).value_or(otherwise);
    }

    /// The first key that nobody asked for, so that a misspelt one is not passed over.
    std::optional<std::string> unused_key() const;

    [[noreturn]] void fail(FormFault fault, std::vector<std::string> inserts = {}) const;

private:
    const Value* find(std::string_view key) const;

    std::string keyword_;
    std::size_t number_ = 0;
    std::vector<Value> values_;
};

/// Takes the lines of a text off its front one at a time, each without its line end, so that a long text is never
/// held a second time as a list of its lines.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : rest_(text) {}

    /// Nothing after the last line.
    std::optional<std::string_view> next();

private:
    std::string_view rest_;
};

}  // namespace qv::tools
