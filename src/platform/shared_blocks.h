// The shared blocks and events that one service has open. A partner that is told an id forms the same names from it.
// Each block comes with a lock, which its users take while they read or write it.
#pragma once

#include <list>

#include "runtime/address_table.h"
#include "runtime/shared_memory.h"

namespace qv::platform {

enum class SharedId : std::uint32_t { none = 0 };
enum class SharingService { extension_services, bridge };

/// "QV" or "QT" and six digits in base 36.
std::string shared_block_name(SharedId id);

/// The ids that a service tries, in order, until it finds one whose name is free.
class SharedIdSequence {
public:
    SharedIdSequence(SharingService service, std::uint32_t process, std::uint32_t time);

    SharedId next();

private:
    bool is_allowed(std::uint32_t id) const;

    SharingService service_;
    std::uint32_t candidate_;
    std::uint32_t step_;
};

class SharedBlocks {
public:
    static constexpr std::size_t capacity = 16;

    struct Block {
        SharedId id;
        Address address;
    };

    SharedBlocks(SharingService service, AddressTable& addresses) : service_(service), addresses_(addresses) {}

    Result<Block, SharingError> create_block(std::size_t size);
    Result<Block, SharingError> open_block(SharedId id);
    /// The entry is freed even when a step fails.
    SharingError close_block(SharedId id) { return close(id, true); }
    /// Closes a block whose creator may have died, and removes those of its names that still stand for it, which
    /// nobody else would.
    SharingError close_orphaned_block(SharedId id);

    Result<SharedId, SharingError> create_event();
    SharingError open_event(SharedId id);
    SharingError close_event(SharedId id) { return close(id, false); }
    /// Closes an event whose creator may have died, and removes its name while it still stands for it.
    SharingError close_orphaned_event(SharedId id);

    /// A block's lock, or an event; null when the id is not open.
    SharedSignal* signal(SharedId id);

private:
    struct Entry {
        SharedId id;
        SharedSignal signal;
        std::optional<SharedMemory> memory;
        std::optional<ScopedAddress> address;

        Entry(SharedId its_id, SharedSignal its_signal) : id(its_id), signal(std::move(its_signal)) {}
    };

    template <typename Attempt>
    auto with_fresh_id(Attempt attempt) -> decltype(attempt(SharedId{}));
    Block record(SharedId id, SharedSignal lock, SharedMemory memory);
    std::list<Entry>::iterator find(SharedId id, bool is_block);
    SharingError close(SharedId id, bool is_block);

    SharingService service_;
    AddressTable& addresses_;
    std::list<Entry> entries_;
};

}  // namespace qv::platform
