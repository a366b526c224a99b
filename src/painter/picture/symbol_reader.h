// Cuts a PICTURE string into symbols with their repetition factors.
#pragma once

#include "interfaces/pic_parse_block.h"
#include "interfaces/result.h"

namespace qv::picture {

struct Symbol {
    char character;  ///< In upper case, unless it is the currency sign.
    std::uint64_t count = 1;
};

/// It reads one character ahead, which is why a refused symbol is reported at the character after it.
class SymbolReader {
public:
    SymbolReader(std::string_view text, char currency_sign) : text_(text), currency_sign_(currency_sign) {}

    /// The picture ends at a blank or a semicolon. A period or comma before a blank closes it and is passed over.
    bool at_end();
    Result<Symbol, PicError> next();
    /// Takes the next character when it is the expected one.
    bool accept(char expected);

    /// Of the character read ahead, counting from 1.
    std::size_t position() const { return index_ + 1; }

private:
    char peek(std::size_t ahead = 0) const;
    Result<std::uint64_t, PicError> read_factor();

    std::string_view text_;
    char currency_sign_;
    std::size_t index_ = 0;
};

}  // namespace qv::picture
