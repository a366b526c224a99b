#include "painter/files/timed_backup.h"

#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

std::tm local_time(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

}  // namespace

TimedBackup::TimedBackup(Runtime& runtime, Document& document, Saver& saver, StatusLine& status_line, Notices& notices)
    : runtime_(runtime), document_(document), saver_(saver), status_line_(status_line), notices_(notices) {
    // A backup, or a run-time save that the painter cannot open again, leaves the work as unsaved as it was.
    notices.on(Notice::saved, [this] {
        if (!document_.file.changed()) discard();
    });
}

void TimedBackup::run_if_due() {
    if (document_.options.backup_interval == 0 || !document_.file.changed()) return;
    if (time_of_day() - last_backup_ < document_.options.backup_interval) return;
    start_clock();
    write();
}

std::optional<std::chrono::milliseconds> TimedBackup::next_look() const {
    if (document_.options.backup_interval == 0 || !document_.file.changed()) return std::nullopt;
    // The clock counts in minutes: the next one to begin is the first that can make a backup due.
    const int seconds = local_time(runtime_.clock()).tm_sec;
    return std::chrono::seconds(60 - std::min(seconds, 59));
}

void TimedBackup::write_now() {
    notices_.send(Notice::flush_edits);
    if (document_.file.changed()) write();
}

void TimedBackup::write() {
    FileNameParts name = FileNameParts::split(document_.file.untitled() ? "qv" : document_.file.name);
    name.extension = "gs$";
    const std::string path = name.join();
    // A screenset saved as, or opened from, a backup would be backed up over itself, which only a save may do.
    if (is_screensets_own(path)) return;
    status_line_.show_help(Label::backing_up);
    const bool written = saver_.save_copy(path);
    // The screenset may have gone on under another name since, and the new backup holds all that the old one did.
    if (written && written_ != path) discard();
    if (written) {
        written_ = path;
        const auto found = runtime_.file_names.locate(path);
        const auto version = found ? runtime_.files.info(*found) : FileStatus::not_found;
        written_version_ = version ? std::optional(*version) : std::nullopt;
    }
    written ? status_line_.show_help(Label::backed_up, path) : status_line_.refresh();
}

void TimedBackup::discard() {
    if (written_.empty()) return;
    const auto found = runtime_.file_names.locate(written_);
    // Only a backup that is still as this painter wrote it: another painter may have written its own there since.
    const auto now = found ? runtime_.files.info(*found) : FileStatus::not_found;
    if (now && written_version_ && now->same_version(*written_version_) && !is_screensets_own(*found)) {
        runtime_.files.remove(*found);
    }
    written_.clear();
    written_version_.reset();
}

bool TimedBackup::is_screensets_own(const std::string& path) const {
    const std::string& own = document_.file.name;
    if (document_.file.untitled()) return false;
    return runtime_.file_names.absolute(path) == runtime_.file_names.absolute(own) ||
           same_file(runtime_.files, path, own);
}

std::uint32_t TimedBackup::time_of_day() const {
    const std::tm local = local_time(runtime_.clock());
    return static_cast<std::uint32_t>(local.tm_hour * 100 + local.tm_min);
}

}  // namespace qv::painter
