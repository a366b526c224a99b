/*
 * Carries out file operations with POSIX calls and turns their error numbers into `FileStatus`.
 * `PosixFileSystem::open` hands out a `PosixFile`, which owns one descriptor and through which
 * reading, writing, locking and flushing go. The other operations work on paths and leave no
 * descriptor open. Most failures pass through `status_of_error`, so callers see the same status
 * for the same cause whichever call met it.
 */
#include "runtime/posix_file_system.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>

namespace qv {
namespace {

// Several errors share a status where they come to the same for a caller: a missing file and a
// path that leads through something other than a directory are both `not_found`. Numbers without a
// case become `io_error`.
FileStatus status_of_error(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return FileStatus::not_found;
    case EISDIR:
    case ENXIO: return FileStatus::not_a_file;
    case EACCES:
    case EPERM:
    case EROFS: return FileStatus::denied;
    case ENOSPC:
    case EDQUOT: return FileStatus::no_space;
    case ENAMETOOLONG:
    case ELOOP: return FileStatus::bad_name;
    case EEXIST: return FileStatus::already_exists;
    case EWOULDBLOCK: return FileStatus::held;
    case EFBIG: return FileStatus::too_large;
    default: return FileStatus::io_error;
    }
}

// For calls that return 0 on success. `errno` is read at once, before another call can change it.
FileStatus status_of_call(int returned) {
    return returned == 0 ? FileStatus::ok : status_of_error(errno);
}

int flags_of(OpenMode mode) {
    switch (mode) {
    case OpenMode::read: return O_RDONLY;
    // Updating neither creates nor empties the file, so old bytes past the last one written stay
    // until `resize` cuts them off.
    case OpenMode::update: return O_WRONLY;
    // With O_EXCL the call fails when the name exists, even as a dangling link, so of two programs
    // that create the same file only one succeeds.
    case OpenMode::create_new: return O_WRONLY | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

// The sole owner of its descriptor, hence not copyable: a second owner would close the same number
// twice. A descriptor of -1 means that the file is closed.
class PosixFile final : public File {
public:
    explicit PosixFile(int descriptor) : descriptor_(descriptor) {}
    ~PosixFile() override {
        // An error from this close is lost; a caller who needs to know of it calls `close` first.
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    // Reads on until the area is full or the file ends, so a count below the size of `into` means
    // the end of the file. After an error the bytes already read are not counted for the caller.
    Result<std::size_t, FileStatus> read(Bytes into) override {
        std::size_t total = 0;
        while (total < into.size()) {
            const ssize_t count = ::read(descriptor_, into.data() + total, into.size() - total);
            if (count == 0) break;
            // EINTR means that a signal came before any byte was moved, so the loop tries again.
            if (count < 0 && errno != EINTR) return status_of_error(errno);
            if (count > 0) total += static_cast<std::size_t>(count);
        }
        return total;
    }

    // The system may take fewer bytes than offered: if 60 of 100 are taken, the next round offers
    // the other 40. A failure can leave the first part written.
    FileStatus write(ConstBytes bytes) override {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return status_of_error(errno);
            if (count > 0) bytes = bytes.subspan(static_cast<std::size_t>(count));
        }
        return FileStatus::ok;
    }

    FileStatus flush() override { return status_of_call(::fsync(descriptor_)); }
    // The descriptor is given up before the result is known, so the destructor does not close it
    // again after a failure, when the number may already belong to another file.
    FileStatus close() override { return status_of_call(::close(std::exchange(descriptor_, -1))); }

    FileStatus lock(LockKind kind) override {
        // LOCK_NB makes a lock that conflicts with another holder's come back as `held` at once
        // instead of waiting. The lock goes when the descriptor is closed.
        return status_of_call(::flock(descriptor_, (kind == LockKind::shared ? LOCK_SH : LOCK_EX) | LOCK_NB));
    }

    FileStatus set_permissions(std::uint32_t permissions) override {
        return status_of_call(::fchmod(descriptor_, permissions));
    }

    FileStatus set_owner(std::uint32_t owner, std::uint32_t group) override {
        return status_of_call(::fchown(descriptor_, owner, group));
    }

    FileStatus resize(std::uint64_t size) override {
        // Growing the file fills the new part with zero bytes. The position for reading and
        // writing does not move.
        return status_of_call(::ftruncate(descriptor_, static_cast<off_t>(size)));
    }

private:
    int descriptor_;
};

}  // namespace

Result<std::unique_ptr<File>, FileStatus> PosixFileSystem::open(const std::string& path, OpenMode mode) {
    // Without O_NONBLOCK, opening a pipe would wait for its other end.
    const int descriptor = ::open(path.c_str(), flags_of(mode) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (descriptor < 0) return status_of_error(errno);
    // From here the object owns the descriptor, so the early returns below close it.
    std::unique_ptr<File> file = std::make_unique<PosixFile>(descriptor);

    struct stat facts {};
    if (::fstat(descriptor, &facts) != 0) return status_of_error(errno);
    // A directory can be opened for reading, and so can a pipe, so the kind has to be checked
    // after the opening.
    if (!S_ISREG(facts.st_mode)) return FileStatus::not_a_file;
    return file;
}

Result<FileInfo, FileStatus> PosixFileSystem::info(const std::string& path) {
    struct stat facts {};
    // `stat` follows symbolic links, so the facts are those of the target, and a dangling link is
    // `not_found`.
    if (::stat(path.c_str(), &facts) != 0) return status_of_error(errno);

    // The time is in nanoseconds: 2 seconds and 5 nanoseconds give 2000000005. The 64-bit factor
    // keeps the product from being computed in a narrower type.
    FileInfo info{.size = static_cast<std::uint64_t>(facts.st_size),
                  .permissions = facts.st_mode & ALLPERMS,
                  .device = facts.st_dev,
                  .inode = facts.st_ino,
                  .owner = facts.st_uid,
                  .group = facts.st_gid,
                  .links = facts.st_nlink,
                  .modified = facts.st_mtim.tv_sec * std::int64_t{1'000'000'000} + facts.st_mtim.tv_nsec};
    if (S_ISREG(facts.st_mode)) info.kind = FileInfo::Kind::regular;
    if (S_ISDIR(facts.st_mode)) info.kind = FileInfo::Kind::directory;
    return info;
}

FileStatus PosixFileSystem::rename(const std::string& from, const std::string& to) {
    // An existing file at `to` is replaced in one step, so others see either the old or the new
    // one. Both names must lie on the same file system.
    return status_of_call(std::rename(from.c_str(), to.c_str()));
}

// Flushing a file does not make its name last through a crash; after a rename or a creation the
// directory needs a flush too.
FileStatus PosixFileSystem::flush_directory(const std::string& directory) {
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return status_of_error(errno);
    const int flushed = ::fsync(descriptor);
    // Saved because `close` may change `errno`.
    const int error = errno;
    ::close(descriptor);
    // Some file systems cannot flush a directory, and keep no order that would need it.
    if (flushed != 0 && (error == EINVAL || error == ENOTSUP)) return FileStatus::ok;
    return flushed == 0 ? FileStatus::ok : status_of_error(error);
}

FileStatus PosixFileSystem::remove(const std::string& path) {
    return status_of_call(::unlink(path.c_str()));
}

Result<std::vector<std::string>, FileStatus> PosixFileSystem::list(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    // A failure makes the iterator equal to `end`, so the loop stops and the error is looked at
    // after it. The names come in no particular order, without `.` and `..`.
    for (std::filesystem::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error) return status_of_error(error.value());
    return names;
}

Result<std::string, FileStatus> PosixFileSystem::read_link(const std::string& path) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink(path, error);
    // A path that exists but is no link gives EINVAL, which is reported as `not_found`, just like
    // a missing path.
    if (error == std::errc::invalid_argument) return FileStatus::not_found;
    if (error) return status_of_error(error.value());
    // The target is returned as the link holds it; a relative one counts from the link's own
    // directory.
    return target.string();
}

Result<std::string, FileStatus> PosixFileSystem::current_directory() {
    std::error_code error;
    const auto directory = std::filesystem::current_path(error);
    if (error) return status_of_error(error.value());
    return directory.string();
}

std::uint32_t PosixFileSystem::process_id() {
    return static_cast<std::uint32_t>(::getpid());
}

bool PosixFileSystem::process_running(std::uint32_t process) {
    // Beyond this range the number would name a group of processes.
    if (process == 0 || process > static_cast<std::uint32_t>(std::numeric_limits<pid_t>::max())) return false;
    // Signal 0 is not delivered and only checks that the process exists. EPERM means that it does,
    // but belongs to another user. A process that has ended still counts until its parent has
    // waited for it.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

}  // namespace qv
