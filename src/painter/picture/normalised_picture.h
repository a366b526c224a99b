// An edited picture as the screenset run-time takes it: a byte for each run of one symbol, with the symbol's code in
// the high four bits and the run's length less one in the low four.
#pragma once

#include "interfaces/bytes.h"
#include "interfaces/picture_symbol.h"

namespace qv::picture {

using SymbolCode = PictureSymbol;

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
