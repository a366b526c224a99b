#include "painter/files/first_window.h"

namespace qv::painter {

std::string FirstWindow::name() {
    const auto header = header_.read();
    return header ? header->first_window.str() : std::string();
}

void FirstWindow::set(std::string_view name) {
    if (!header_.update([&](DbHeadRecord& header) { header.first_window = name; })) return;
    screens_[pnt::has_first_window] = !name.empty();
    file_.mark_changed();
}

void FirstWindow::show() {
    const std::string first = name();
    screens_[pnt::has_first_window] = false;
    if (first.empty()) return windows_.clear();

    const auto found = database_.names.find(first);
    if (!messages_.check(found)) return windows_.clear();
    screens_[pnt::has_first_window] = true;
    screens_.run(procedure::enable_change);
    windows_.show(found->owner);
}

void FirstWindow::follow(std::string_view old_name, std::string_view new_name) {
    const std::string first = name();
    if (!first.empty() && first != old_name) return;
    set(new_name);
    screens_.run(procedure::enable_change);
}

}  // namespace qv::painter
