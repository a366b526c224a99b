#include "runtime/whole_files.h"

#include <sys/types.h>

#include <charconv>
#include <thread>

namespace qv {
namespace {

constexpr int most_links = 40;
constexpr int most_temporary_names = 100;

/// With its closing slash; empty for a bare name.
std::string directory_of(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

Result<std::string, FileStatus> follow_links(FileSystem& files, std::string path) {
    for (int links = 0; links < most_links; ++links) {
        const auto target = files.read_link(path);
        if (target.error() == FileStatus::not_found) return path;
        if (!target) return target.error();
        path = target->starts_with('/') ? *target : directory_of(path) + *target;
    }
    return FileStatus::bad_name;
}

struct TemporaryFile {
    std::string path;
    std::unique_ptr<File> file;
};

/// The process that wrote a temporary file of ours, such as ".qv-1234-0.tmp"; none for any other name.
std::optional<std::uint32_t> writer_of(std::string_view name) {
    constexpr std::string_view prefix = ".qv-";
    constexpr std::string_view suffix = ".tmp";
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
    name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const std::size_t dash = name.find('-');
    const auto all_digits = [](std::string_view digits) {
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string_view::npos || !all_digits(name.substr(0, dash)) || !all_digits(name.substr(dash + 1))) {
        return std::nullopt;
    }
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    if (error != std::errc{} || pid <= 0) return std::nullopt;
    return static_cast<std::uint32_t>(pid);
}

/// A save that was killed leaves its temporary file behind. Those of processes that have ended are removed, as long
/// as they are regular files and not links; whatever fails here is no reason not to save.
void remove_stale_temporaries(FileSystem& files, const std::string& directory) {
    const auto names = files.list(directory.empty() ? "." : directory);
    if (!names) return;
    for (const std::string& name : *names) {
        const auto writer = writer_of(name);
        if (!writer || *writer == files.process_id() || files.process_running(*writer)) continue;
        const std::string path = directory + name;
        const auto info = files.info(path);
        if (files.read_link(path).error() != FileStatus::not_found || !info || info->kind != FileInfo::Kind::regular) {
            continue;
        }
        files.remove(path);
    }
}

Result<TemporaryFile, FileStatus> create_beside(FileSystem& files, const std::string& target) {
    const std::string stem = directory_of(target) + ".qv-" + std::to_string(files.process_id()) + "-";
    for (int attempt = 0; attempt < most_temporary_names; ++attempt) {
        std::string path = stem + std::to_string(attempt) + ".tmp";
        auto file = files.open(path, OpenMode::create_new);
        if (file) return TemporaryFile{std::move(path), std::move(*file)};
        if (file.error() != FileStatus::already_exists) return file.error();
    }
    return FileStatus::already_exists;
}

/// The new file takes the old one's owner, group and permissions, as far as the system lets it: only the
/// administrator may give a file away, and a file system may have no owners at all; neither is a reason to lose the
/// work. The owner goes first, because a change of owner clears the set-id bits.
void keep_facts(File& file, const FileInfo& old) {
    if (file.set_owner(old.owner, old.group) != FileStatus::ok) file.set_owner(File::unchanged, old.group);
    file.set_permissions(old.permissions);
}

FileStatus fill(File& file, ConstBytes contents, const std::optional<FileInfo>& old) {
    if (old) keep_facts(file, *old);
    if (const auto status = file.write(contents); status != FileStatus::ok) return status;
    if (const auto status = file.flush(); status != FileStatus::ok) return status;
    return file.close();
}

/// For a file with other names, which must all see the new contents. It is written from its start.
FileStatus overwrite(File& file, ConstBytes contents) {
    if (const auto status = file.write(contents); status != FileStatus::ok) return status;
    if (const auto status = file.resize(contents.size()); status != FileStatus::ok) return status;
    return file.flush();
}

/// The file that is to be replaced, open and locked, and what it was; nothing of either when there is none yet.
struct OldFile {
    std::unique_ptr<File> file;
    std::optional<FileInfo> info;
};

Result<OldFile, FileStatus> lock_old(FileSystem& files, const std::string& target) {
    auto file = files.open(target, OpenMode::update);
    if (!file) {
        if (file.error() == FileStatus::not_found) return OldFile{};
        return file.error();
    }
    if ((*file)->lock(LockKind::exclusive) == FileStatus::held) return FileStatus::held;
    const auto info = files.info(target);
    if (!info) return info.error();
    return OldFile{std::move(*file), *info};
}

/// Once the whole new contents are on the disk beside it. A file with other names is then written in place; should
/// that fail half-way, the complete copy takes the file's place under this name, as it does for any other file.
WriteOutcome put_in_place(FileSystem& files, const std::string& temporary, const std::string& target,
                          const OldFile& old, ConstBytes contents, const FileInfo* expected) {
    const WriteOutcome replaced{FileStatus::ok, WriteOutcome::Stage::writing};
    // As late as the file system allows: nothing can tell a rename to replace only the file that it found.
    if (expected) {
        const auto now = files.info(target);
        if (now && !now->same_version(*expected)) {
            files.remove(temporary);
            return {FileStatus::changed_elsewhere, WriteOutcome::Stage::writing};
        }
    }
    if (old.info && old.info->links > 1 && overwrite(*old.file, contents) == FileStatus::ok) {
        files.remove(temporary);
        return replaced;
    }
    const FileStatus status = files.rename(temporary, target);
    if (status != FileStatus::ok) {
        files.remove(temporary);
        return {status, WriteOutcome::Stage::writing};
    }
    // Until the directory is on the disk, a power cut could leave neither the old file nor the new one. Should the
    // system fail to flush it, the new file is in place all the same, and no answer could take that back.
    const std::string directory = directory_of(target);
    files.flush_directory(directory.empty() ? "." : directory);
    return replaced;
}

}  // namespace

Result<ByteBuffer, FileStatus> read_file(FileSystem& files, const std::string& path, std::size_t limit) {
    const auto file = files.open(path, OpenMode::read);
    if (!file) return file.error();
    const auto info = files.info(path);
    if (!info) return info.error();
    if (info->size > limit) return FileStatus::too_large;

    // The size is only a first guess: the file may have been replaced since it was opened.
    ByteBuffer contents(info->size + 1);
    for (std::size_t length = 0;;) {
        const auto count = (*file)->read(Bytes(contents).subspan(length));
        if (!count) return count.error();
        length += *count;
        if (length > limit) return FileStatus::too_large;
        if (length < contents.size()) {
            contents.resize(length);
            return contents;
        }
        contents.resize(2 * length);
    }
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

namespace {

bool same_identity(const FileInfo& a, const FileInfo& b) {
    return a.device == b.device && a.inode == b.inode;
}

/// The writer that held the file may have put another in its place meanwhile: the lock must be on the one that the
/// name leads to now.
Result<OldFile, FileStatus> lock_current(FileSystem& files, const std::string& target,
                                         std::chrono::milliseconds patience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const auto before = files.info(target);
        auto old = lock_old(files, target);
        const bool replaced = old && old->info && before && !same_identity(*before, *old->info);
        if (old && !replaced) return old;
        if ((old || old.error() == FileStatus::held) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        return old ? FileStatus::held : old.error();
    }
}

WriteOutcome write_beside(FileSystem& files, const std::string& target, const OldFile& old, ConstBytes contents,
                          const FileInfo* expected = nullptr) {
    remove_stale_temporaries(files, directory_of(target));
    const auto temporary = create_beside(files, target);
    if (!temporary) return {temporary.error()};

    const FileStatus status = fill(*temporary->file, contents, old.info);
    if (status != FileStatus::ok) {
        files.remove(temporary->path);
        return {status, WriteOutcome::Stage::writing};
    }
    return put_in_place(files, temporary->path, target, old, contents, expected);
}

}  // namespace

WriteOutcome update_file(FileSystem& files, const std::string& path, const ContentsFrom& contents,
                         std::chrono::milliseconds patience) {
    if (path.empty()) return {FileStatus::bad_name};
    const auto target = follow_links(files, path);
    if (!target) return {target.error()};

    const auto old = lock_current(files, *target, patience);
    if (!old) return {old.error()};
    std::optional<ByteBuffer> current;
    if (old->file) {
        auto read = read_file(files, *target);
        if (!read) return {read.error()};
        current = std::move(*read);
    }
    const ByteBuffer updated = contents(current);
    return write_beside(files, *target, *old, updated);
}

WriteOutcome replace_file(FileSystem& files, const std::string& path, ConstBytes contents, const FileInfo* expected) {
    if (path.empty()) return {FileStatus::bad_name};
    const auto target = follow_links(files, path);
    if (!target) return {target.error()};

    // The old file stays open and locked until it has been replaced.
    const auto old = lock_old(files, *target);
    if (!old) return {old.error()};
    return write_beside(files, *target, *old, contents, expected);
}

bool same_file(FileSystem& files, const std::string& a, const std::string& b) {
    const auto first = files.info(a);
    const auto second = files.info(b);
    return first && second && first->device == second->device && first->inode == second->inode;
}

}  // namespace qv
