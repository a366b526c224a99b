// How a store function gives up from any depth. Outcomes that callers expect, such as the end of a walk, are returned
// instead. A refusal never leaves the store: each entry turns it into its status.
#pragma once

#include "interfaces/fsi_control_block.h"

namespace qv::store {

struct Refusal {
    FsiStatus status;
};

inline void require(bool condition, FsiStatus otherwise) {
    if (!condition) throw Refusal{otherwise};
}

/// The status that `work` returns or refuses with.
template <typename Work>
FsiStatus status_of(Work work) {
    try {
        return work();
    } catch (const Refusal& refusal) {
        return refusal.status;
    }
}

}  // namespace qv::store
