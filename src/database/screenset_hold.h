// The hold on the file of the screenset being worked on, which keeps two painters from saving over each other.
#pragma once

#include <functional>

#include "interfaces/fsi_control_block.h"
#include "runtime/file_hold.h"
#include "runtime/runtime.h"

namespace qv::database {

class ScreensetHold {
public:
    ScreensetHold(FileSystem& files, const FileNames& names) : files_(files), names_(names) {}

    /// False when another program holds the file, which is then refused until the next `take`. A file that cannot be
    /// held for any other reason is simply not held.
    bool take(std::string_view name);
    /// Runs `write`, which replaces the file of that name, and then holds that file. When the write fails the
    /// screenset still belongs to its former file, which stays held or refused as it was.
    FsiStatus move_to(std::string_view name, const std::function<FsiStatus()>& write);
    void release() { hold_.reset(); }
    bool refuses(std::string_view name) const;

private:
    void take_path(const std::string& path);

    FileSystem& files_;
    const FileNames& names_;
    std::string path_;  ///< Of the file that is held or refused.
    std::optional<FileHold> hold_;
    bool refused_ = false;
};

}  // namespace qv::database
