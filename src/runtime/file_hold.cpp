#include "runtime/file_hold.h"

namespace qv {

Result<FileHold, FileStatus> FileHold::take(FileSystem& files, const std::string& path) {
    auto file = files.open(path, OpenMode::read);
    if (!file) return file.error();

    // Only an exclusive lock notices the shared lock of another holder.
    if ((*file)->lock(LockKind::exclusive) == FileStatus::held) return FileStatus::held;
    if (const auto status = (*file)->lock(LockKind::shared); status != FileStatus::ok) return status;
    return FileHold(std::move(*file));
}

}  // namespace qv
