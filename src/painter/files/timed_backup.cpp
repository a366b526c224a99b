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

TimedBackup::TimedBackup(Runtime& runtime, Document& document, Saver& saver, StatusLine& status_line,
                         Messages& messages, Notices& notices)
    : runtime_(runtime),
      document_(document),
      saver_(saver),
      status_line_(status_line),
      messages_(messages),
      notices_(notices) {
    notices.on(Notice::screenset_replaced, [this] { offer_earlier_backup(); });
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

std::string TimedBackup::backup_name() const {
    FileNameParts name = FileNameParts::split(document_.file.untitled() ? "qv" : document_.file.name);
    name.extension = "gs$";
    return name.join();
}

void TimedBackup::write() {
    const std::string path = backup_name();
    // A screenset saved as, or opened from, a backup would be backed up over itself, which only a save may do.
    if (is_screensets_own(path)) return;
    if (!kept_back_.empty() && same_file(runtime_.files, path, kept_back_)) return;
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

void TimedBackup::offer_earlier_backup() {
    const std::string name = backup_name();
    if (is_screensets_own(name) || name == written_) return;
    const auto found = runtime_.file_names.locate(name);
    if (!found) return;
    const std::string path = runtime_.file_names.absolute(*found);
    const auto backup = runtime_.files.info(path);
    if (!backup || path == let_go_ || path == kept_back_) return;
    // One that is older than the screenset's file was made needless by a save.
    if (!document_.file.untitled()) {
        const auto own = runtime_.files.info(document_.file.name);
        if (own && own->modified >= backup->modified) return;
    }
    const auto kept = name_to_keep(path);
    if (!kept) return;

    const std::tm local = local_time(static_cast<std::time_t>(backup->modified / 1'000'000'000));
    char written[32] = {};
    std::strftime(written, sizeof written, "%Y-%m-%d %H:%M", &local);
    if (messages_.ask(Message::earlier_backup_question, MessageButtons::yes_no, {path, written, *kept}) !=
        MessageAnswer::yes) {
        let_go_ = path;
        return;
    }
    const FileStatus moved = runtime_.files.rename(path, *kept);
    if (moved != FileStatus::ok) {
        kept_back_ = path;
        messages_.show_backup_not_kept(path, *kept, moved);
    }
}

std::optional<std::string> TimedBackup::name_to_keep(const std::string& backup) const {
    FileNameParts kept = FileNameParts::split(backup);
    kept.extension = "gs";
    const std::string base = kept.base + "-backup";
    for (int number = 1; number < 100; ++number) {
        kept.base = number == 1 ? base : base + std::to_string(number);
        const std::string name = kept.join();
        const auto there = runtime_.files.info(name);
        if (!there && there.error() == FileStatus::not_found) return name;
    }
    return std::nullopt;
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
