// A directory of a test's own, removed with all that is in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

    /// Creates the file, and the directories above it, and returns its path.
    std::string write(std::string_view name, std::string_view contents = {}) const;
    /// Empty when there is no such file.
    std::string read(std::string_view name) const;
    /// The names directly in the directory, sorted.
    std::vector<std::string> names() const;

private:
    std::string path_;
};

}  // namespace qv::test
