#include "painter/files/timed_backup.h"

namespace qv::painter {
namespace {

std::tm local_time(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

}  // namespace

TimedBackup::TimedBackup(Runtime& runtime, Document& document, Saver& saver, StatusLine& status_line, Notices& notices)
    : runtime_(runtime), document_(document), saver_(saver), status_line_(status_line) {
    notices.on(Notice::saved, [this] {
        if (!writing_) discard();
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
    if (document_.file.changed()) write();
}

void TimedBackup::write() {
    FileNameParts name = FileNameParts::split(document_.file.untitled() ? "qv" : document_.file.name);
    name.extension = "gs$";
    const std::string path = name.join();
    status_line_.show_help(Label::backing_up);
    writing_ = true;
    const bool written = saver_.save_copy(path);
    writing_ = false;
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
    const auto now = found ? runtime_.files.info(*found) : FileStatus::not_found;
    if (now && written_version_ && now->same_version(*written_version_)) runtime_.files.remove(*found);
    written_.clear();
    written_version_.reset();
}

std::uint32_t TimedBackup::time_of_day() const {
    const std::tm local = local_time(runtime_.clock());
    return static_cast<std::uint32_t>(local.tm_hour * 100 + local.tm_min);
}

}  // namespace qv::painter
