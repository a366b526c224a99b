#include "database/screenset_hold.h"

#include "runtime/whole_files.h"

namespace qv::database {

bool ScreensetHold::take(std::string_view name) {
    release();
    refused_path_.reset();
    const auto path = names_.locate(name);
    if (!path) return true;

    auto hold = FileHold::take(files_, *path);
    if (hold) hold_.emplace(std::move(*hold));
    if (hold.error() == FileStatus::held) refused_path_ = names_.absolute(*path);
    return !refused_path_;
}

bool ScreensetHold::refuses(std::string_view name) const {
    if (!refused_path_) return false;
    const auto path = names_.for_writing(name);
    return path && same_file(files_, *path, *refused_path_);
}

}  // namespace qv::database
