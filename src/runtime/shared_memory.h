// Named memory and semaphores that the processes of one user share. No other user can open them, and what another
// user made under such a name is refused.
#pragma once

#include <chrono>
#include <string>

#include "interfaces/bytes.h"
#include "interfaces/result.h"

namespace qv {

enum class SharingError { none, name_taken, not_found, other };

/// The name lasts until its creator closes it or ends; the memory, until everybody has.
class SharedMemory {
public:
    /// Filled with zeros. A name is "/" and then any characters but that one.
    static Result<SharedMemory, SharingError> create(const std::string& name, std::size_t size);
    static Result<SharedMemory, SharingError> open(const std::string& name);
    /// Removes a name whose creator can no longer do so; what is open stays usable.
    static void remove(const std::string& name);
    /// Removes the name of memory that this process opened, for a creator that can no longer do so. A name that
    /// stands for other memory by now is left alone: its creator did remove it, and somebody else has taken it since.
    void remove_orphaned_name() const;

    SharedMemory(SharedMemory&& other) noexcept;
    SharedMemory& operator=(SharedMemory&& other) noexcept;
    ~SharedMemory() { close(); }

    Bytes bytes() const { return view_; }
    /// Tries every step; false when one failed. The object is closed either way.
    bool close();

private:
    /// What the system knows the memory by, whatever name it has.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t node = 0;
        bool operator==(const Identity&) const = default;
    };

    SharedMemory(Bytes view, std::string name, bool created, Identity identity)
        : view_(view), name_(std::move(name)), created_(created), identity_(identity) {}

    Bytes view_;
    std::string name_;
    /// The creator removes the name when it closes the memory.
    bool created_ = false;
    Identity identity_;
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
    void remove_orphaned_name() const { memory_.remove_orphaned_name(); }

private:
    explicit SharedSignal(SharedMemory memory) : memory_(std::move(memory)) {}

    SharedMemory memory_;
};

}  // namespace qv
