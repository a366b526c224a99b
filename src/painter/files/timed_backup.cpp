#include "painter/files/timed_backup.h"

namespace qv::painter {

void TimedBackup::run_if_due() {
    if (options_.backup_interval == 0 || !file_.changed()) return;
    if (time_of_day() - last_backup_ < options_.backup_interval) return;
    start_clock();

    FileNameParts name = FileNameParts::split(file_.untitled() ? "qv" : file_.name);
    name.extension = "gs$";
    status_line_.show_help(Label::backing_up);
    saver_.save_copy(name.join()) ? status_line_.show_help(Label::backed_up, name.join()) : status_line_.refresh();
}

std::uint32_t TimedBackup::time_of_day() const {
    const std::time_t now = runtime_.clock();
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::uint32_t>(local.tm_hour * 100 + local.tm_min);
}

}  // namespace qv::painter
