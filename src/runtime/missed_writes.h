// The files that a step was to write on the way and did not, such as a screenset's font definitions: the step goes
// on, since its own file matters more, and a batch run that asked for them ends with a failure status.
#pragma once

#include <cstddef>

namespace qv {

class MissedWrites {
public:
    /// The reason has been given where the file was missed.
    void note() { ++count_; }
    std::size_t count() const { return count_; }

private:
    std::size_t count_ = 0;
};

}  // namespace qv
