// All that the product asks of the operating system's files, and of its processes as far as files need them. Paths here
// are exact; `FileNames` turns the names that people and screensets give into such paths. Tests put a file system in
// between that fails at a chosen call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "interfaces/bytes.h"
#include "interfaces/result.h"

namespace qv {

/// The numbers are those that messages show after "9/".
enum class FileStatus : std::uint8_t {
    ok = 0,
    bad_name = 4,  ///< Blank, too long, or a name that only another system could create.
    no_space = 7,
    not_found = 13,
    not_a_file = 21,  ///< A directory, a device or a pipe.
    io_error = 24,
    already_exists = 31,
    denied = 37,
    held = 65,               ///< Another program holds the file.
    changed_elsewhere = 66,  ///< Another program replaced or changed the file since this one last saw it.
    too_large = 194,
};

enum class OpenMode {
    read,
    update,      ///< For writing, leaving the contents as they are.
    create_new,  ///< For writing; `already_exists` when anything has the name.
};

enum class LockKind { shared, exclusive };

struct FileInfo {
    enum class Kind { regular, directory, other };

    Kind kind = Kind::other;
    std::uint64_t size = 0;
    std::uint32_t permissions = 0;  ///< With the set-id and sticky bits.
    std::uint64_t device = 0;       ///< With `inode`, the identity of the file.
    std::uint64_t inode = 0;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::uint64_t links = 1;    ///< The names that the file has.
    std::int64_t modified = 0;  ///< When its contents last changed, in nanoseconds since 1970.

    /// Whether this is the same file as `other`, with nothing written to it since that was seen.
    bool same_version(const FileInfo& other) const {
        return device == other.device && inode == other.inode && size == other.size && modified == other.modified;
    }
};

/// An open regular file. Destroying it closes it and drops its lock.
class File {
public:
    /// For `set_owner`: leaves the owner or the group as it is.
    static constexpr std::uint32_t unchanged = UINT32_MAX;

    virtual ~File() = default;

    /// The number of bytes read, which is short only at the end of the file.
    virtual Result<std::size_t, FileStatus> read(Bytes into) = 0;
    /// Writes everything, or fails.
    virtual FileStatus write(ConstBytes bytes) = 0;
    /// Returns when what was written is on the disk.
    virtual FileStatus flush() = 0;
    /// For a writer, who must know: some file systems report a failed write only here.
    virtual FileStatus close() = 0;
    /// Takes an advisory lock without waiting; `held` when another open file has one in the way.
    virtual FileStatus lock(LockKind kind) = 0;
    virtual FileStatus set_permissions(std::uint32_t permissions) = 0;
    /// Only the system's administrator may give a file away; others may change its group to one of their own.
    virtual FileStatus set_owner(std::uint32_t owner, std::uint32_t group) = 0;
    /// Cuts the file, or lengthens it with zeros; the place where the next write goes stays.
    virtual FileStatus resize(std::uint64_t size) = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual Result<std::unique_ptr<File>, FileStatus> open(const std::string& path, OpenMode mode) = 0;
    /// Follows symbolic links.
    virtual Result<FileInfo, FileStatus> info(const std::string& path) = 0;
    /// Replaces `to` in one step. The change of names is on the disk only after `flush_directory`.
    virtual FileStatus rename(const std::string& from, const std::string& to) = 0;
    /// Returns when the names in the directory, as they are now, are on the disk. A file system that keeps no such
    /// order has nothing to do.
    virtual FileStatus flush_directory(const std::string& directory) = 0;
    virtual FileStatus remove(const std::string& path) = 0;
    /// The names in a directory, in no order.
    virtual Result<std::vector<std::string>, FileStatus> list(const std::string& directory) = 0;
    /// Where the symbolic link points; `not_found` for anything that is no link.
    virtual Result<std::string, FileStatus> read_link(const std::string& path) = 0;
    virtual Result<std::string, FileStatus> current_directory() = 0;

    /// Temporary files carry the number of the process that writes them, so that a later save can tell which of
    /// them were left by a process that has ended.
    virtual std::uint32_t process_id() = 0;
    /// A process of another user counts as running, though it may not be signalled.
    virtual bool process_running(std::uint32_t process) = 0;
};

}  // namespace qv
