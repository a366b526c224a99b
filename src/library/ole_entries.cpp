/*
 * Hands the container's own registration a function that fetches the container on demand.
 */
#include "library/ole_entries.h"

namespace qv {

OlePrograms::OlePrograms(Runtime& runtime) : container_(runtime) {
    OleContainer::add_entries(runtime.programs, [this]() -> OleContainer& { return *container_.operator->(); });
}

}  // namespace qv
