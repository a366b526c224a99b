// The screensets that were last opened or saved, the latest first.
#pragma once

#include "painter/settings/config_file.h"

namespace qv::painter {

class RecentFiles {
public:
    explicit RecentFiles(FileSystem& files) : files_(files) {}

    const std::vector<std::string>& names() const { return names_; }
    /// A file that is listed already moves to the front and takes this spelling.
    void add(const std::string& name);
    /// Names that differ in case are one file's only if the file system says so.
    bool same(const std::string& a, const std::string& b) const;

    /// Until this is called the list keeps nothing.
    void read(const ConfigEntries& section);
    ConfigEntries entries() const;

private:
    FileSystem& files_;
    std::vector<std::string> names_;
    std::size_t limit_ = 0;
};

}  // namespace qv::painter
