/*
 * Keeps a hold on one file and remembers whether another program refused it. `take` and `move_to`
 * both drop the old hold before they try for a new one, and both end in `take_path`.
 */
#include "database/screenset_hold.h"

#include "runtime/whole_files.h"

namespace qv::database {

bool ScreensetHold::take(std::string_view name) {
    release();
    refused_ = false;
    const auto path = names_.locate(name);
    if (!path) return true;

    // Kept for `move_to`, which may have to take the same file again, and for `refuses`.
    path_ = names_.absolute(*path);
    take_path(*path);
    return !refused_;
}

FsiStatus ScreensetHold::move_to(std::string_view name, const std::function<FsiStatus()>& write) {
    // Our own hold would keep the file from being replaced, under whichever name it is reached.
    const bool was_held = hold_.has_value();
    release();

    const FsiStatus status = write();
    if (status == FsiStatus::ok) {
        take(name);
    } else if (was_held) {
        // Only a hold given up above has to be taken again. Without one, `refused_` still tells
        // the truth about `path_`.
        take_path(path_);
    }
    return status;
}

bool ScreensetHold::refuses(std::string_view name) const {
    if (!refused_) return false;
    const auto path = names_.for_writing(name);
    return path && same_file(files_, *path, path_);
}

void ScreensetHold::take_path(const std::string& path) {
    auto hold = FileHold::take(files_, path);
    refused_ = hold.error() == FileStatus::held;
    if (hold) hold_.emplace(std::move(*hold));
}

}  // namespace qv::database
