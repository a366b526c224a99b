// Tells other painters that a file is being worked on. They can still read it, but can neither hold nor replace it.
#pragma once

#include "runtime/file_system.h"

namespace qv {

/// The hold ends with this object, or with the process. It also keeps its own process from replacing the file.
class FileHold {
public:
    /// `FileStatus::held` when the file is held already.
    static Result<FileHold, FileStatus> take(FileSystem& files, const std::string& path);

private:
    explicit FileHold(std::unique_ptr<File> file) : file_(std::move(file)) {}

    std::unique_ptr<File> file_;
};

}  // namespace qv
