// Makes a directory the process's current one for as long as this exists.
#pragma once

#include <filesystem>

namespace qv::test {

class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& path) { std::filesystem::current_path(path); }
    ~WorkingDirectory() { std::filesystem::current_path(previous_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
};

}  // namespace qv::test
