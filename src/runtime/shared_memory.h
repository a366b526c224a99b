// Named memory and semaphores that the processes of one user share. No other user can open them, and what another
// user made under such a name is refused.
#pragma once

#include <chrono>
#include <string>

#include "interfaces/bytes.h"
#include "interfaces/result.h"

namespace qv {

enum class SharingError { none, name_taken, not_found, other };

/// The name lasts until its creator closes it; the memory, until everybody has.
class SharedMemory {
public:
    /// Filled with zeros. A name is "/" and then any characters but that one.
    static Result<SharedMemory, SharingError> create(const std::string& name, std::size_t size);
    static Result<SharedMemory, SharingError> open(const std::string& name);
    /// Removes a name whose creator can no longer do so; what is open stays usable.
    static void remove(const std::string& name);

    SharedMemory(SharedMemory&& other) noexcept;
    SharedMemory& operator=(SharedMemory&& other) noexcept;
    ~SharedMemory() { close(); }

    Bytes bytes() const { return view_; }
    /// Tries every step; false when one failed. The object is closed either way.
    bool close();

private:
    SharedMemory(Bytes view, std::string name_to_remove) : view_(view), name_to_remove_(std::move(name_to_remove)) {}

    Bytes view_;
    std::string name_to_remove_;
};

/// A semaphore that counts no higher than 1. Created as set, it is a lock; created as clear, it is an event that
/// clears itself when a waiter gets it.
class SharedSignal {
public:
    static Result<SharedSignal, SharingError> create(const std::string& name, bool set);
    static Result<SharedSignal, SharingError> open(const std::string& name);

    void set();
    /// False when the time ran out.
    bool take(std::chrono::milliseconds patience);
    bool close() { return memory_.close(); }

private:
    explicit SharedSignal(SharedMemory memory) : memory_(std::move(memory)) {}

    SharedMemory memory_;
};

}  // namespace qv
