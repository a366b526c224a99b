// Files are read whole and replaced whole, so that no failure can leave half of one behind.
#pragma once

#include <chrono>
#include <functional>

#include "runtime/file_system.h"

namespace qv {

inline constexpr std::size_t default_read_limit = std::size_t{256} << 20;

/// The file's contents, whoever holds it; `too_large` above `limit`.
Result<ByteBuffer, FileStatus> read_file(FileSystem& files, const std::string& path,
                                         std::size_t limit = default_read_limit);

/// The lines of a text, without their LF or CR LF. A last line needs no line end.
std::vector<std::string_view> split_lines(std::string_view text);

/// Callers report "cannot be opened" and "cannot be written" apart.
struct WriteOutcome {
    enum class Stage { opening, writing };

    FileStatus status = FileStatus::ok;
    Stage stage = Stage::opening;

    explicit operator bool() const { return status == FileStatus::ok; }
};

/// Writes `contents` beside the target, flushes it and renames it over the target, which keeps its owner, group and
/// permissions where the system allows; then flushes the directory. A target that has other names is written in place
/// instead, once the new contents are safe beside it. A symbolic link is followed. A target that is held, read-only or
/// no regular file is refused. Whatever fails, and wherever the process or the power stops, the target is either as
/// it was or complete. The temporary files that killed saves of ended processes left in that directory go first.
/// With `expected`, a target that is no longer that version when the new contents are about to take its place is
/// left as it is, with `changed_elsewhere`; one that is gone is not missed.
[[nodiscard]] WriteOutcome replace_file(FileSystem& files, const std::string& path, ConstBytes contents,
                                        const FileInfo* expected = nullptr);

/// The new contents, made from what the file holds; none when there is no file yet.
using ContentsFrom = std::function<ByteBuffer(const std::optional<ByteBuffer>& current)>;

/// As `replace_file`, for a file that several programs rewrite as they end, such as the settings. While one of them
/// holds it, this waits for up to `patience`; then the contents are made from what the file holds at that moment, so
/// that what the other has just written is built on, not lost.
[[nodiscard]] WriteOutcome update_file(FileSystem& files, const std::string& path, const ContentsFrom& contents,
                                       std::chrono::milliseconds patience);

/// Whether both paths lead to one existing file.
bool same_file(FileSystem& files, const std::string& a, const std::string& b);

}  // namespace qv
