// The versions of files that this run read or wrote, as it saw them last, for those that it must not replace once
// another program has replaced or changed them: a replacement compares at the last moment before it takes effect.
#pragma once

#include <map>
#include <string>

#include "runtime/file_system.h"

namespace qv {

class KnownVersions {
public:
    /// `path` is absolute.
    void expect(const std::string& path, const FileInfo& version) { versions_[path] = version; }
    void forget(const std::string& path) { versions_.erase(path); }
    /// None for a file that may be replaced whatever it holds.
    const FileInfo* of(const std::string& path) const {
        const auto found = versions_.find(path);
        return found == versions_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, FileInfo> versions_;
};

}  // namespace qv
