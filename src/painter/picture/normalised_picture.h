// An edited picture as the screenset run-time takes it: a byte for each run of one symbol, with the symbol's code in
// the high four bits and the run's length less one in the low four.
#pragma once

#include "interfaces/bytes.h"

namespace qv::picture {

/// Where two symbols share a code, the item's type tells them apart.
enum class SymbolCode : std::uint8_t {
    blank = 0,
    minus = 1,
    alphabetic = 1,
    plus = 2,
    zero = 3,
    nine = 4,
    currency = 5,
    suppress = 6,
    insertion = 7,
    character = 8,
    credit = 8,
    slash = 9,
    assumed_point = 10,
    debit = 11,
    scaling = 12,
    asterisk = 13,
    decimal_point = 14,
    operational_sign = 15,
};

class NormalisedPicture {
public:
    static constexpr std::size_t capacity = 31;

    /// Runs of one code merge. What does not fit is dropped, and `overflowed` says so.
    void append(SymbolCode code, std::uint64_t count);

    ConstBytes bytes() const { return runs_; }
    bool empty() const { return runs_.empty(); }
    bool overflowed() const { return overflowed_; }

private:
    ByteBuffer runs_;
    bool overflowed_ = false;
};

}  // namespace qv::picture
