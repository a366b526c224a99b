// The hold on the file of the screenset being worked on, which keeps two painters from saving over each other.
#pragma once

#include "runtime/file_hold.h"
#include "runtime/runtime.h"

namespace qv::database {

class ScreensetHold {
public:
    ScreensetHold(FileSystem& files, const FileNames& names) : files_(files), names_(names) {}

    /// False when another program holds the file, which is then refused until the next `take`. A file that cannot be
    /// held for any other reason is simply not held.
    bool take(std::string_view name);
    void release() { hold_.reset(); }
    bool refuses(std::string_view name) const;

private:
    FileSystem& files_;
    const FileNames& names_;
    std::optional<FileHold> hold_;
    std::optional<std::string> refused_path_;
};

}  // namespace qv::database
