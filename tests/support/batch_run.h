// The real painter executable, started in batch mode as a separate process.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace qv::test {

/// Runs in the given directory, which is also its home, so that a developer's settings play no part.
class BatchRun {
public:
    BatchRun(const std::string& directory, std::vector<std::string> arguments);
    /// The same with another build's executable.
    BatchRun(const std::string& program, const std::string& directory, std::vector<std::string> arguments);

    /// Ends it at once, as a crash or a power cut would.
    void kill() const;
    pid_t id() const { return child_; }
    /// The wait status of the process.
    int wait() const;

private:
    pid_t child_ = -1;
};

}  // namespace qv::test
