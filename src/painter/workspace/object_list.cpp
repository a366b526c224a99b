/*
 * Keeps two tables that belong together: the windows read from the database, and the lines made
 * from them, each of which points to its window by index. The picked line lives in a field of the
 * screen, counted from 1, with 0 for none. Requests of the list's window arrive through serve,
 * while notices from the rest of the painter lead to rebuild or follow_current as long as the list
 * is open. Both of these end in show_line, which sets the line and its state and lets the screen
 * follow.
 */
#include "painter/workspace/object_list.h"

namespace qv::painter {
namespace {

using pnt::ListedState;

// An empty result keeps the object out of the list.
std::optional<ObjectKind> listed_kind(ObjectClass object_class, bool with_message_boxes) {
    switch (object_class) {
    case ObjectClass::window: return ObjectKind::window;
    case ObjectClass::dialog_box: return ObjectKind::dialog_box;
    case ObjectClass::message_box: return with_message_boxes ? std::optional(ObjectKind::message_box) : std::nullopt;
    case ObjectClass::notebook_page: return std::nullopt;
    }
    return std::nullopt;
}

ListedState state_of(const ListedWindow& window) {
    if (window.kind == ObjectKind::message_box) return ListedState::message_box;
    return window.shown ? ListedState::shown : ListedState::hidden;
}

}  // namespace

std::vector<ListedWindow> listed_windows(DatabaseClient& database, bool with_message_boxes) {
    std::vector<ListedWindow> listed;
    const auto all = database.windows.all();
    if (!all) return listed;
    for (const StoredObject& object : *all) {
        const auto kind = listed_kind(object.block.object_class(), with_message_boxes);
        if (!kind) continue;
        // A stored window handle of 0 marks a window that is hidden.
        listed.push_back({.name = std::string(object.name.view()),
                          .record = object.handle,
                          .parent = object.parent,
                          .kind = *kind,
                          .shown = object.block.window.value() != 0});
    }
    return listed;
}

void fill_window_list(GuiClient& gui, GuiHandle list, const std::vector<WindowLine>& lines) {
    gui.items.clear(list);
    for (const WindowLine& line : lines) gui.items.append(list, line.text);
}

// The handlers registered here hold this object's address, so it must stay where it is for as long
// as notices can reach it.
ObjectList::ObjectList(Clients& clients, Messaging& messaging, Selection& selection, SurfaceHandler& surface,
                       Help& help)
    : clients_(clients),
      messaging_(messaging),
      selection_(selection),
      surface_(surface),
      help_(help),
      place_(clients.gui, KeptPlace::Extent::position_and_size) {
    for (const Notice notice : {Notice::windows_changed, Notice::window_hidden, Notice::properties_changed,
                                Notice::screenset_replaced, Notice::screenset_closed, Notice::saved}) {
        // A closed list ignores these notices, because open rebuilds it anyway.
        messaging.notices.on(notice, [this] {
            if (open_) rebuild();
        });
    }
    // An empty surface says whether windows are hidden or there are none yet.
    for (const Notice notice : {Notice::windows_changed, Notice::screenset_replaced}) {
        messaging.notices.on(notice, [this] {
            // Message boxes do not count: a screenset that holds nothing else gives false.
            clients_.screens[pnt::holds_windows] = !listed_windows(clients_.database, false).empty();
        });
    }
    messaging.notices.on(Notice::screenset_closed, [this] { clients_.screens[pnt::holds_windows] = false; });
    messaging.notices.on(Notice::current_changed, [this] {
        if (open_) follow_current();
    });
}

void ObjectList::serve() {
    using Reason = ObjectListReason;
    switch (clients_.screens[pnt::object_list_reason]) {
    case Reason::open: return open();
    case Reason::close: return close();
    case Reason::line_picked: return show_line(clients_.screens[pnt::listed_line]);
    case Reason::show: return show_selected();
    case Reason::hide: return hide_selected();
    case Reason::make_current: return void(make_current(false));
    case Reason::properties: return open_properties();
    case Reason::delete_window: return delete_selected();
    case Reason::redraw: return rebuild();
    case Reason::help: return show_help();
    }
}

void ObjectList::restore(const SavedRectangle& place, bool open) {
    place_.restore(place);
    reopen_ = open;
}

void ObjectList::reopen() {
    // The flag is lowered as it is read, so a second call does nothing.
    if (std::exchange(reopen_, false)) clients_.screens.run(procedure::show_window_list);
}

SavedRectangle ObjectList::place() {
    if (open_) place_.note(clients_.screens[pnt::object_list_frame]);
    return place_.place();
}

void ObjectList::open() {
    place_.put(clients_.screens[pnt::object_list_frame]);
    open_ = true;
    clients_.screens[pnt::object_list_shown] = true;
    rebuild();
}

void ObjectList::close() {
    place_.note(clients_.screens[pnt::object_list_frame]);
    open_ = false;
    clients_.screens[pnt::object_list_shown] = false;
}

void ObjectList::rebuild() {
    // The record is copied out before the tables are replaced, since the pointer leads into the
    // old one. The record also finds the window again when its line has moved.
    const ListedWindow* const before = selected();
    const StoreHandle kept = before ? before->record : 0;
    windows_listed_ = listed_windows(clients_.database, true);
    // Each line holds an index into windows_listed_, so the lines must be made anew whenever that
    // table is.
    lines_ = window_lines(windows_listed_, clients_.screens[pnt::list_view],
                          [this](ObjectKind kind) { return messaging_.labels.kind_name(kind); });
    clients_.screens[pnt::listed_window_count] = static_cast<std::uint16_t>(windows_listed_.size());
    fill_window_list(clients_.gui, clients_.screens[pnt::window_list], lines_);
    // What is current on the surface decides the line; the kept record counts only when nothing is
    // current.
    if (selection_.current.window.kind != ObjectKind::nothing) return follow_current();
    const std::uint16_t kept_line = line_of(kept);
    show_line(kept_line != 0 || lines_.empty() ? kept_line : 1);
}

/// While nothing is current, the line that was picked stays so; with none, the first is offered.
void ObjectList::follow_current() {
    if (selection_.current.window.kind == ObjectKind::nothing) return show_line(clients_.screens[pnt::listed_line]);
    const auto line = std::ranges::find_if(lines_, [this](const WindowLine& candidate) {
        const ListedWindow& window = windows_listed_[candidate.window];
        // A current window without a record can only be matched by its name.
        return selection_.current.window.record != 0 ? window.record == selection_.current.window.record
                                                     : window.name == selection_.current.window.name;
    });
    show_line(line == lines_.end() ? 0 : static_cast<std::uint16_t>(line - lines_.begin() + 1));
}

std::uint16_t ObjectList::line_of(StoreHandle record) const {
    const auto line = std::ranges::find_if(
        lines_, [&](const WindowLine& candidate) { return windows_listed_[candidate.window].record == record; });
    return line == lines_.end() || record == 0 ? 0 : static_cast<std::uint16_t>(line - lines_.begin() + 1);
}

void ObjectList::show_line(std::uint16_t line) {
    // Must be written first, because selected reads the line back from this field.
    clients_.screens[pnt::listed_line] = line;
    const ListedWindow* const window = selected();
    clients_.screens[pnt::listed_state] = window ? state_of(*window) : ListedState::nothing_selected;
    clients_.screens.run(procedure::follow_window_list);
}

const ListedWindow* ObjectList::selected() const {
    const std::size_t line = clients_.screens[pnt::listed_line];
    // A line past the end counts as none, as after the list has become shorter. The pointer
    // returned holds only until the next rebuild.
    if (line == 0 || line > lines_.size()) return nullptr;
    return &windows_listed_[lines_[line - 1].window];
}

bool ObjectList::make_current(bool for_deletion) {
    const ListedWindow* const window = selected();
    if (!window) return false;
    // A copy, because a rebuild replaces the table that the pointer leads into, and a notice sent
    // while the window is being shown would bring one about.
    const ListedWindow chosen = *window;
    if (chosen.kind == ObjectKind::message_box) {
        selection_.windows.select_message_box(chosen.name, chosen.record);
        // A message box is never on the surface: its dialog is the only place to see it.
        if (!for_deletion) messaging_.perform(Command::properties);
        return true;
    }
    const bool shown = selection_.windows.show(chosen.record);
    // A window that was hidden until now needs its line and state renewed.
    if (shown && !chosen.shown) rebuild();
    return shown;
}

void ObjectList::show_selected() {
    const ListedWindow* const window = selected();
    if (!window || window->kind == ObjectKind::message_box || window->shown) return;
    make_current(false);
}

void ObjectList::hide_selected() {
    const ListedWindow* const window = selected();
    if (!window || window->kind == ObjectKind::message_box || !window->shown) return;
    // The table may be older than the database, so the handle is read afresh. If the window is
    // gone or already hidden, renewing the list is all that is left to do.
    const auto stored = clients_.database.windows.read(window->record);
    if (!stored || stored->block.window.value() == 0) return rebuild();
    surface_.hide(GuiHandle{stored->block.window.value()});
}

void ObjectList::open_properties() {
    // True keeps make_current from opening a message box's properties itself; otherwise they would
    // be asked for twice.
    if (make_current(true)) messaging_.perform(Command::properties);
}

void ObjectList::delete_selected() {
    // The command names no window, so it is sent only once the picked one has become current.
    if (make_current(true)) messaging_.perform(Command::delete_object);
}

void ObjectList::show_help() {
    help_.show(HelpAction::topic, window_list_topic);
    show_line(clients_.screens[pnt::listed_line]);
}

}  // namespace qv::painter
