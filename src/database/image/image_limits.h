// Many offsets, lengths and counts of the run-time image have two bytes. A screenset that outgrows one is refused.
#pragma once

#include <limits>

#include "interfaces/db_failure.h"
#include "interfaces/file_descriptor_block.h"

namespace qv::database {

/// The file counts the blocks of its run-time part in two bytes.
inline constexpr std::size_t largest_image = UINT16_MAX * screenset_block_size;

/// Narrows numbers for their fields and remembers whether one did not fit, so that the build need ask only once.
class ImageLimits {
public:
    template <typename T = std::uint16_t>
    T fit(std::uint64_t value) {
        exceeded_ = exceeded_ || value > std::numeric_limits<T>::max();
        return static_cast<T>(value);
    }

    /// A position or size in the data block, which has four bytes.
    std::uint32_t fit_data(std::uint64_t value) {
        data_exceeded_ = data_exceeded_ || value > std::numeric_limits<std::uint32_t>::max();
        return static_cast<std::uint32_t>(value);
    }

    DbOutcome outcome() const {
        if (data_exceeded_) return DbFailure{DbError::data_block_too_large};
        if (exceeded_) return DbFailure{DbError::heap_not_written};
        return Done{};
    }

private:
    bool exceeded_ = false;
    bool data_exceeded_ = false;
};

}  // namespace qv::database
