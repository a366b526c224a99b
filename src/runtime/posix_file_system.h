// The machine's real files.
#pragma once

#include "runtime/file_system.h"

namespace qv {

// Implements `FileSystem` with system calls and adds no fields, so it caches nothing and each call
// asks the system afresh. Failures come back as a `FileStatus`, and a file from `open` closes its
// descriptor when it is destroyed.
class PosixFileSystem : public FileSystem {
public:
    Result<std::unique_ptr<File>, FileStatus> open(const std::string& path, OpenMode mode) override;
    Result<FileInfo, FileStatus> info(const std::string& path) override;
    FileStatus rename(const std::string& from, const std::string& to) override;
    FileStatus flush_directory(const std::string& directory) override;
    FileStatus remove(const std::string& path) override;
    Result<std::vector<std::string>, FileStatus> list(const std::string& directory) override;
    Result<std::string, FileStatus> read_link(const std::string& path) override;
    Result<std::string, FileStatus> current_directory() override;
    std::uint32_t process_id() override;
    bool process_running(std::uint32_t process) override;
};

}  // namespace qv
