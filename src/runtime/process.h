// Other programs, started without a shell: no character of a command has a meaning but blanks and double quotes.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/result.h"
#include "runtime/environment.h"

namespace qv {

/// Blanks separate words, except between double quotes, which are dropped.
std::vector<std::string> split_command(std::string_view command);

/// Whether a process of this number runs now under the user of this one.
bool is_own_process(std::uint32_t id);

/// Whether the process's first thread has ended, or the whole process: the others may still be ending.
bool is_ending_process(std::uint32_t id);

enum class StartError { none, not_found, bad_path, denied, bad_format, other };

/// Destroying this object leaves the program running.
class Process {
public:
    /// The first word is the program. One without a slash is looked for along the environment's `PATH`.
    static Result<Process, StartError> start(std::vector<std::string> words, const Environment& environment);

    Process(Process&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Process& operator=(Process&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Process() { running(); }

    /// The system's number of the program.
    int id() const { return id_; }
    /// Also lets the system forget a program that has ended.
    bool running();
    void terminate();
    /// Asks the program to end, and ends it when it has not done so within `patience`.
    void stop(std::chrono::milliseconds patience);

    /// An idle program gets the processor only when nothing else wants it. It is made idle only where the system
    /// lets it become normal again, so that it is never left idle for good.
    enum class Priority { normal, idle };
    void set_priority(Priority priority);

private:
    explicit Process(int id) : id_(id) {}

    int id_;
};

}  // namespace qv
