/*
 * Packs symbols into run bytes, lengthening the last one while it has the same code and room: 20
 * blanks make a run of 16 and one of 4.
 */
#include "painter/picture/normalised_picture.h"

#include "interfaces/number.h"

namespace qv::picture {

void NormalisedPicture::append(SymbolCode code, std::uint64_t count) {
    const auto shortest_run = static_cast<std::uint8_t>(number_of(code) << run_symbol_shift);
    const auto longest_run = static_cast<std::uint8_t>(shortest_run | run_length_bits);

    for (; count > 0 && !overflowed_; --count) {
        if (!runs_.empty() && runs_.back() >= shortest_run && runs_.back() < longest_run) {
            ++runs_.back();
        } else if (runs_.size() < capacity) {
            runs_.push_back(shortest_run);
        } else {
            // Ends the loop too, whatever is left of the count.
            overflowed_ = true;
        }
    }
}

}  // namespace qv::picture
