#include "painter/files/first_window.h"

namespace qv::painter {

std::string FirstWindow::name() {
    const auto header = document_.header.read();
    return header ? header->first_window.str() : std::string();
}

void FirstWindow::set(std::string_view name) {
    if (!document_.header.update([&](DbHeadRecord& header) { header.first_window = name; })) return;
    clients_.screens[pnt::has_first_window] = !name.empty();
    document_.file.mark_changed();
}

void FirstWindow::show() {
    const std::string first = name();
    clients_.screens[pnt::has_first_window] = false;
    if (first.empty()) return windows_.clear();

    const auto found = clients_.database.names.find(first);
    if (!messages_.check(found)) return windows_.clear();
    clients_.screens[pnt::has_first_window] = true;
    clients_.screens.run(procedure::enable_change);
    windows_.show(found->owner);
}

void FirstWindow::follow(std::string_view old_name, std::string_view new_name) {
    const std::string first = name();
    if (!first.empty() && first != old_name) return;
    set(new_name);
    clients_.screens.run(procedure::enable_change);
}

}  // namespace qv::painter
