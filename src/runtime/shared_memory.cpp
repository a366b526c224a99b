#include "runtime/shared_memory.h"

#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace qv {
namespace {

constexpr mode_t owner_only = S_IRUSR | S_IWUSR;

/// Closes the descriptor, which a mapping does not need. Empty on failure.
Bytes map_and_close(int descriptor, std::size_t size) {
    void* const view =
        size == 0 ? MAP_FAILED : ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    ::close(descriptor);
    return view == MAP_FAILED ? Bytes() : Bytes(static_cast<std::uint8_t*>(view), size);
}

/// Null when the descriptor cannot be examined.
std::optional<struct stat> facts_of(int descriptor) {
    struct stat facts {};
    if (::fstat(descriptor, &facts) != 0) return std::nullopt;
    return facts;
}

/// What the system knows the memory of a name by: its device and its node.
using Node = std::pair<std::uint64_t, std::uint64_t>;

/// Only while the name still stands for that memory: once removed, a name may be made anew by somebody else.
void remove_if_same(const std::string& name, Node node) {
    const int descriptor = ::shm_open(name.c_str(), O_RDONLY, 0);
    if (descriptor < 0) return;
    const auto facts = facts_of(descriptor);
    ::close(descriptor);
    if (facts && Node(facts->st_dev, facts->st_ino) == node) ::shm_unlink(name.c_str());
}

/// The names that this process made and has not removed. A name goes with the process that made it, as it would
/// where the system removes it together with its last holder; here it would otherwise stay, and its memory with it,
/// until the machine stops.
class NamesOfThisProcess {
public:
    static NamesOfThisProcess& instance() {
        // Never destroyed: the exit handler runs after the objects of the process may have gone.
        static auto* const names = new NamesOfThisProcess;
        return *names;
    }

    void add(const std::string& name, Node node) {
        const std::lock_guard lock(mutex_);
        if (!handler_registered_) handler_registered_ = std::atexit(remove_all) == 0;
        names_[name] = node;
    }

    void forget(const std::string& name) {
        const std::lock_guard lock(mutex_);
        names_.erase(name);
    }

private:
    static void remove_all() {
        NamesOfThisProcess& names = instance();
        const std::lock_guard lock(names.mutex_);
        for (const auto& [name, node] : names.names_) remove_if_same(name, node);
        names.names_.clear();
    }

    std::mutex mutex_;
    std::map<std::string, Node> names_;
    bool handler_registered_ = false;
};

sem_t* semaphore_in(const SharedMemory& memory) {
    return reinterpret_cast<sem_t*>(memory.bytes().data());
}

}  // namespace

Result<SharedMemory, SharingError> SharedMemory::create(const std::string& name, std::size_t size) {
    const int descriptor = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, owner_only);
    if (descriptor < 0) return errno == EEXIST ? SharingError::name_taken : SharingError::other;

    // Reserved now, because a page that cannot be had later would kill the process that touches it.
    const bool reserved = ::posix_fallocate(descriptor, 0, static_cast<off_t>(size)) == 0;
    const auto facts = facts_of(descriptor);
    const Identity identity = facts ? Identity{facts->st_dev, facts->st_ino} : Identity{};
    SharedMemory memory(map_and_close(descriptor, reserved ? size : 0), name, true, identity);
    if (memory.bytes().empty()) return SharingError::other;
    NamesOfThisProcess::instance().add(name, {identity.device, identity.node});
    return memory;
}

Result<SharedMemory, SharingError> SharedMemory::open(const std::string& name) {
    const int descriptor = ::shm_open(name.c_str(), O_RDWR, 0);
    if (descriptor < 0) return errno == ENOENT ? SharingError::not_found : SharingError::other;

    const auto facts = facts_of(descriptor);
    const bool is_ours = facts && facts->st_uid == ::geteuid() && (facts->st_mode & (S_IRWXG | S_IRWXO)) == 0;
    const Bytes view = map_and_close(descriptor, is_ours ? static_cast<std::size_t>(facts->st_size) : 0);
    if (view.empty()) return SharingError::other;
    return SharedMemory(view, name, false, {facts->st_dev, facts->st_ino});
}

SharedMemory::SharedMemory(SharedMemory&& other) noexcept
    : view_(std::exchange(other.view_, {})),
      name_(std::exchange(other.name_, {})),
      created_(std::exchange(other.created_, false)),
      identity_(other.identity_) {}

SharedMemory& SharedMemory::operator=(SharedMemory&& other) noexcept {
    std::swap(view_, other.view_);
    std::swap(name_, other.name_);
    std::swap(created_, other.created_);
    std::swap(identity_, other.identity_);
    return *this;
}

void SharedMemory::remove(const std::string& name) {
    ::shm_unlink(name.c_str());
}

// Names are made with a fresh number each, and a number comes round again: once the creator has removed the name,
// another process may make it anew for memory of its own, which it would lose here.
void SharedMemory::remove_orphaned_name() const {
    if (!view_.empty() && !name_.empty()) remove_if_same(name_, {identity_.device, identity_.node});
}

bool SharedMemory::close() {
    const Bytes view = std::exchange(view_, {});
    const std::string name = std::exchange(name_, {});
    const bool unmapped = view.empty() || ::munmap(view.data(), view.size()) == 0;
    const bool created = std::exchange(created_, false);
    if (created) NamesOfThisProcess::instance().forget(name);
    const bool removed = !created || name.empty() || ::shm_unlink(name.c_str()) == 0;
    return unmapped && removed;
}

Result<SharedSignal, SharingError> SharedSignal::create(const std::string& name, bool set) {
    auto memory = SharedMemory::create(name, sizeof(sem_t));
    if (!memory) return memory.error();
    constexpr int between_processes = 1;
    if (::sem_init(semaphore_in(*memory), between_processes, set ? 1 : 0) != 0) return SharingError::other;
    return SharedSignal(*std::move(memory));
}

Result<SharedSignal, SharingError> SharedSignal::open(const std::string& name) {
    auto memory = SharedMemory::open(name);
    if (!memory) return memory.error();
    if (memory->bytes().size() != sizeof(sem_t)) return SharingError::other;
    return SharedSignal(*std::move(memory));
}

void SharedSignal::set() {
    int count = 0;
    if (::sem_getvalue(semaphore_in(memory_), &count) == 0 && count <= 0) ::sem_post(semaphore_in(memory_));
}

bool SharedSignal::take(std::chrono::milliseconds patience) {
    using namespace std::chrono;
    const nanoseconds end = steady_clock::now().time_since_epoch() + patience;
    const timespec deadline{duration_cast<seconds>(end).count(), (end % seconds(1)).count()};
    while (::sem_clockwait(semaphore_in(memory_), CLOCK_MONOTONIC, &deadline) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

}  // namespace qv
