// The files that a step was to write on the way and did not, such as a screenset's font definitions: the step goes
// on, since its own file matters more, and a batch run that asked for them ends with a failure status.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "interfaces/db_failure.h"

namespace qv {

class MissedWrites {
public:
    /// The reason has been given on the console where the file was missed; the painter's screen shows it as well.
    void note(DbFailure reason) {
        ++count_;
        unshown_.push_back(std::move(reason));
    }
    std::size_t count() const { return count_; }
    /// The reasons that no screen has shown yet, which are then forgotten.
    std::vector<DbFailure> take_unshown() { return std::exchange(unshown_, {}); }

private:
    std::size_t count_ = 0;
    std::vector<DbFailure> unshown_;
};

}  // namespace qv
