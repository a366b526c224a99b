/*
 * Creates, opens and closes named shared memory with its lock, and named events, and keeps an
 * entry for each in `entries_`. Creation goes through `with_fresh_id`, which takes ids from a
 * `SharedIdSequence` until the names formed from one are free; opening starts from the caller's
 * id. New entries go to the front of the list, so a search meets the newest first. Blocks and
 * events share the list and its capacity of 16, and an entry with memory is a block.
 */
#include "platform/shared_blocks.h"

#include <unistd.h>

namespace qv::platform {
namespace {

constexpr std::string_view digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t digit_count = 6;
constexpr std::uint32_t first_id_with_second_letter = 2'176'782'336;  // 36 to the power of `digit_count`
// Both services start from process plus time, so a different step makes their sequences part after
// the first id.
constexpr std::uint32_t bridge_step_addend = 97;

// A name has only its leading slash, so dots stand for the others.
std::string memory_name(SharedId id) {
    return "/SHAREMEM.VXSHM." + shared_block_name(id);
}
std::string lock_name(SharedId id) {
    return "/SEM32.VXSHM." + shared_block_name(id);
}
std::string event_name(SharedId id) {
    return "/SEM32.VXEVT." + shared_block_name(id);
}

std::uint32_t hundredths_of_now() {
    using Hundredths = std::chrono::duration<std::int64_t, std::centi>;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<Hundredths>(now).count());
}

}  // namespace

std::string shared_block_name(SharedId id) {
    // 36 to the power of 6 is more than half the range of 32 bits, so two prefixes keep all names
    // distinct: 37 becomes "QV000011" and 2176782336 becomes "QT000000".
    std::uint32_t rest = number_of(id) % first_id_with_second_letter;
    std::string number(digit_count, ' ');
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit, rest /= digits.size()) {
        *digit = digits[rest % digits.size()];
    }
    return (number_of(id) < first_id_with_second_letter ? "QV" : "QT") + number;
}

// A step of 0 would offer the same taken id again and again, so it is raised to 1.
SharedIdSequence::SharedIdSequence(SharingService service, std::uint32_t process, std::uint32_t time)
    : service_(service),
      candidate_(process + time),
      step_(std::max(time + (service == SharingService::bridge ? bridge_step_addend : 0), 1u)) {}

SharedId SharedIdSequence::next() {
    // A step with many factors of two comes back to its start without meeting a free id; an odd one meets them all.
    constexpr int patience = 64;
    for (int skipped = 0; !is_allowed(candidate_); candidate_ += step_) {
        // For the bridge, a candidate and a step of 0x80000000 would alternate between 0x80000000
        // and 0, neither of them allowed; at the 64th such miss the step turns odd.
        if (++skipped == patience) step_ = step_ * 0x9E3779B1 | 1;
    }
    return SharedId{std::exchange(candidate_, candidate_ + step_)};
}

bool SharedIdSequence::is_allowed(std::uint32_t id) const {
    return service_ == SharingService::bridge ? id > 1 && id < INT32_MAX : id != 0;
}

template <typename Attempt>
auto SharedBlocks::with_fresh_id(Attempt attempt) -> decltype(attempt(SharedId{})) {
    constexpr int most_attempts = 1000;
    if (entries_.size() >= capacity) return SharingError::other;

    SharedIdSequence ids(service_, static_cast<std::uint32_t>(::getpid()), hundredths_of_now());
    for (int tried = 0; tried < most_attempts; ++tried) {
        const SharedId id = ids.next();
        // `signal` looks entries up by id alone, so an id open here as a block or an event is
        // passed over for both.
        if (signal(id)) continue;
        if (auto made = attempt(id); made.error() != SharingError::name_taken) return made;
    }
    return SharingError::name_taken;
}

Result<SharedBlocks::Block, SharingError> SharedBlocks::create_block(std::size_t size) {
    return with_fresh_id([&](SharedId id) -> Result<Block, SharingError> {
        // The lock comes first; if only the memory's name is taken, that error still reaches
        // `with_fresh_id`, which tries another id for both.
        auto lock = SharedSignal::create(lock_name(id), true);
        if (!lock) return lock.error();
        auto memory = SharedMemory::create(memory_name(id), size);
        if (!memory) return memory.error();
        return record(id, *std::move(lock), *std::move(memory));
    });
}

Result<SharedBlocks::Block, SharingError> SharedBlocks::open_block(SharedId id) {
    if (id == SharedId::none) return SharingError::not_found;
    // The extension services keep one entry for an id, which one close ends.
    if (const auto known = find(id, true); known != entries_.end() && service_ == SharingService::extension_services) {
        return Block{id, known->address->get()};
    }
    // Checked after the lookup above, so that the extension services still get a block they have
    // open when all 16 entries are used.
    if (entries_.size() >= capacity) return SharingError::other;

    auto lock = SharedSignal::open(lock_name(id));
    // To the extension services a block is known by its lock: one that they cannot open is no block of theirs.
    if (!lock) return service_ == SharingService::extension_services ? SharingError::not_found : lock.error();
    auto memory = SharedMemory::open(memory_name(id));
    if (!memory) return SharingError::other;
    return record(id, *std::move(lock), *std::move(memory));
}

Result<SharedId, SharingError> SharedBlocks::create_event() {
    return with_fresh_id([&](SharedId id) -> Result<SharedId, SharingError> {
        auto event = SharedSignal::create(event_name(id), false);
        if (!event) return event.error();
        return entries_.emplace_front(id, *std::move(event)).id;
    });
}

SharingError SharedBlocks::open_event(SharedId id) {
    if (entries_.size() >= capacity) return SharingError::other;
    auto event = SharedSignal::open(event_name(id));
    if (!event) return event.error();
    entries_.emplace_front(id, *std::move(event));
    return SharingError::none;
}

SharingError SharedBlocks::close_orphaned_event(SharedId id) {
    if (const auto entry = find(id, false); entry != entries_.end()) entry->signal.remove_orphaned_name();
    return close(id, false);
}

SharingError SharedBlocks::close_orphaned_block(SharedId id) {
    if (const auto entry = find(id, true); entry != entries_.end()) {
        entry->memory->remove_orphaned_name();
        entry->signal.remove_orphaned_name();
    }
    return close(id, true);
}

SharedSignal* SharedBlocks::signal(SharedId id) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    // The pointer holds until this entry is closed, since a list leaves its elements in place when
    // others come or go.
    return found == entries_.end() ? nullptr : &found->signal;
}

/// The newest first, so that the creator's entry, which holds the name, is the last of its id to be closed.
SharedBlocks::Block SharedBlocks::record(SharedId id, SharedSignal lock, SharedMemory memory) {
    Entry& entry = entries_.emplace_front(id, std::move(lock));
    entry.memory = std::move(memory);
    // The token stands for the memory's bytes and is released when the entry is erased, so the
    // address of a closed block resolves to nothing.
    return {id, entry.address.emplace(addresses_, entry.memory->bytes()).get()};
}

std::list<SharedBlocks::Entry>::iterator SharedBlocks::find(SharedId id, bool is_block) {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const Entry& entry) { return entry.id == id && entry.memory.has_value() == is_block; });
}

SharingError SharedBlocks::close(SharedId id, bool is_block) {
    const auto entry = find(id, is_block);
    if (entry == entries_.end()) return SharingError::not_found;
    // Both are closed before the results are joined, so a failure of the memory does not keep the
    // signal from being closed; an event has no memory and counts as closed there.
    const bool memory_closed = !entry->memory || entry->memory->close();
    const bool signal_closed = entry->signal.close();
    entries_.erase(entry);
    return memory_closed && signal_closed ? SharingError::none : SharingError::other;
}

}  // namespace qv::platform
