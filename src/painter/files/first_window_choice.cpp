/*
 * Serves the dialog's requests by the reason that the screens give. Opening fills the list and
 * marks the present first window, and closing with OK stores the marked one. The windows and lines
 * built on opening must stay unchanged until then, because the line number is an index into them.
 */
#include "painter/files/first_window_choice.h"

#include "interfaces/painter/data/requests.h"
#include "painter/workspace/object_list.h"

namespace qv::painter {

void FirstWindowChoice::serve() {
    clients_.screens[pnt::dialog_result] = DialogResult::accepted;
    switch (clients_.screens[pnt::first_window_reason]) {
    case FirstWindowReason::open: return offer();
    // The picked line is read from its field on closing, so there is nothing to do yet.
    case FirstWindowReason::line_picked: return;
    case FirstWindowReason::close: return clients_.screens[pnt::dialog_ok] ? take() : void(lines_.clear());
    case FirstWindowReason::make_first: return make_current_first();
    }
}

/// A message box cannot come first: it has nothing to open it.
void FirstWindowChoice::offer() {
    windows_ = listed_windows(clients_.database, false);
    lines_ = window_lines(windows_, pnt::ListView::flat, [this](ObjectKind kind) { return labels_.kind_name(kind); });
    fill_window_list(clients_.gui, clients_.screens[pnt::first_window_list], lines_);

    const std::string first = first_window_.name();
    const auto line = std::ranges::find_if(
        lines_, [&](const WindowLine& candidate) { return windows_[candidate.window].name == first; });
    // Lines count from 1 and 0 means none: a match at index 2 gives 3, which take turns back into
    // index 2.
    clients_.screens[pnt::first_window_line] =
        line == lines_.end() ? 0 : static_cast<std::uint16_t>(line - lines_.begin() + 1);
}

void FirstWindowChoice::take() {
    const std::size_t line = clients_.screens[pnt::first_window_line];
    if (line == 0 || line > lines_.size()) return;
    const std::string& chosen = windows_[lines_[line - 1].window].name;
    // Choosing the window that is already first must not mark the screenset as changed.
    if (chosen != first_window_.name()) first_window_.set(chosen);
    lines_.clear();
}

void FirstWindowChoice::make_current_first() {
    const CurrentWindow& window = current_.window;
    if (window.kind != ObjectKind::window && window.kind != ObjectKind::dialog_box) return;
    if (window.name != first_window_.name()) first_window_.set(window.name);
}

}  // namespace qv::painter
