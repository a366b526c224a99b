/*
 * Lists the controls of the current window in the form editor's order, with a bracket entry before
 * and after each group, and lets the person pick and move them. entries_ runs parallel to the list
 * box, so both are filled and emptied together. Positions on the screen count from 1, with 0 for
 * none, while entries_ counts from 0. refresh follows the selection and rebuilds the list when
 * listed_window_ is none or another window, so setting it to none forces a new list. A move is
 * worked out by step_of, carried out by the editor and then read back.
 */
#include "painter/edit/control_order.h"

#include "database/client/control_client.h"
#include "interfaces/ccp_parm_block.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/painter/data/requests.h"
#include "interfaces/painter/data/selection.h"

namespace qv::painter {
namespace {

// Counts the indent too: an 80-character text in a group is cut to 68 and gets two spaces in
// front.
constexpr std::size_t item_width = 70;
constexpr std::string_view indent = "  ";

bool shows_text(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::push_button:
    case ObjectKind::radio_button:
    case ObjectKind::check_box:
    case ObjectKind::bitmap:
    case ObjectKind::ole_object: return true;
    default: return false;
    }
}

bool is_button(ObjectKind kind) {
    return kind == ObjectKind::push_button || kind == ObjectKind::radio_button || kind == ObjectKind::check_box;
}

/// The list names a user control as such, where the rest of the painter takes it for a group box.
ObjectKind listed_kind(FemObjectType type) {
    return type == FemObjectType::group_box ? ObjectKind::user_control : kind_of(type);
}

/// What is current names a user control as a group box.
ObjectKind selected_kind(ObjectKind listed) {
    return listed == ObjectKind::user_control ? ObjectKind::group_box : listed;
}

}  // namespace

ControlOrder::ControlOrder(Clients& clients, Messaging& messaging, Selection& selection, FileState& file, Help& help)
    : clients_(clients),
      messaging_(messaging),
      selection_(selection),
      file_(file),
      help_(help),
      place_(clients.gui, KeptPlace::Extent::position) {
    // A new current object may leave the list valid, so refresh alone decides; the notices below
    // can concern names, texts or order and force a rebuild.
    messaging.notices.on(Notice::current_changed, [this] { refresh(); });
    for (const Notice changed : {Notice::properties_changed, Notice::controls_changed, Notice::object_created}) {
        messaging.notices.on(changed, [this] {
            listed_window_ = GuiHandle::none;
            refresh();
        });
    }
    messaging.notices.on(Notice::screenset_closed, [this] { listed_window_ = GuiHandle::none; });
}

void ControlOrder::serve() {
    switch (clients_.screens[pnt::control_order_request].value()) {
    case ControlOrderRequest::open: return open();
    case ControlOrderRequest::entry_picked: return pick(clients_.screens[pnt::control_order_target]);
    case ControlOrderRequest::entry_moved:
        return move(clients_.screens[pnt::control_order_moved], clients_.screens[pnt::control_order_target]);
    case ControlOrderRequest::help: return help_.show(HelpAction::topic, control_order_topic);
    case ControlOrderRequest::ungroup: return ungroup();
    case ControlOrderRequest::close: return close();
    }
}

void ControlOrder::open() {
    bool reselect = false;
    if (clients_.screens[pnt::select_whole_groups]) {
        // A click would select a whole group, and an entry names one control.
        if (messaging_.messages.ask(Message::group_selection_question, MessageButtons::ok_cancel) !=
            MessageAnswer::ok) {
            clients_.screens[pnt::dialog_result] = DialogResult::refused;
            return;
        }
        clients_.screens.run(procedure::set_group_mode_off);
        clients_.screens[pnt::select_whole_groups] = false;
        reselect = selection_.current.window.handle != GuiHandle::none && !is_top_level(selection_.current.kind);
    }
    place_.put(clients_.screens[pnt::control_order_window]);
    // Set before the refresh below, which does nothing while this is false.
    clients_.screens[pnt::control_order_open] = true;
    listed_window_ = GuiHandle::none;
    last_picked_ = 0;
    reselect ? selection_.windows.select(selection_.current.window.handle) : refresh();
}

void ControlOrder::restore(const SavedRectangle& place, bool open) {
    place_.restore(place);
    // Only remembered here; reopen acts on it later, when it knows whether a window can be listed.
    reopen_ = open;
}

void ControlOrder::reopen() {
    const bool listable = selection_.current.window.handle != GuiHandle::none &&
                          selection_.current.window.kind != ObjectKind::message_box;
    // The exchange comes first so that the wish is used up even if no window can be listed now.
    if (std::exchange(reopen_, false) && listable) clients_.screens.run(procedure::show_reorder);
}

SavedRectangle ControlOrder::place() {
    if (clients_.screens[pnt::control_order_open]) place_.note(clients_.screens[pnt::control_order_window]);
    return place_.place();
}

void ControlOrder::close() {
    place_.note(clients_.screens[pnt::control_order_window]);
    clients_.gui.items.clear(clients_.screens[pnt::control_order_list]);
    entries_.clear();
    listed_window_ = GuiHandle::none;
    clients_.screens[pnt::control_order_open] = false;
}

void ControlOrder::refresh() {
    if (!clients_.screens[pnt::control_order_open]) return;
    const GuiHandle window =
        selection_.current.window.kind == ObjectKind::message_box ? GuiHandle::none : selection_.current.window.handle;
    // With no window to list, listed_window_ stays none, so each refresh builds an empty list
    // again.
    if (listed_window_ == GuiHandle::none || window != listed_window_) {
        listed_window_ = window;
        rebuild();
    }

    const auto position = position_of(selection_.current.handle);
    const std::uint16_t shown = position ? static_cast<std::uint16_t>(*position + 1) : 0;
    clients_.screens[pnt::control_order_target] = shown;
    // Keeps pick from selecting again what is already selected if the list reports this entry.
    last_picked_ = shown;
    clients_.gui.items.select(clients_.screens[pnt::control_order_list], static_cast<int>(shown) - 1);
    clients_.screens.run(procedure::update_reorder);
}

void ControlOrder::rebuild() {
    const GuiHandle list = clients_.screens[pnt::control_order_list];
    clients_.gui.items.clear(list);
    entries_.clear();
    const GuiHandle window = listed_window_;
    if (window != GuiHandle::none &&
        messaging_.messages.check(clients_.database.windows.select(selection_.current.window.record))) {
        GuiHandle after{};
        // Handle of the open group's first control, or none outside a group. Controls A alone, B
        // leading C, and D alone become six entries: A, the start of B's group, B, C, its end, D.
        GuiHandle leader{};
        // Both brackets carry the leader's handle, by which pick and move name the group; the
        // exchange also marks the group as closed.
        const auto close_group = [&] {
            if (leader == GuiHandle::none) return;
            add({.handle = std::exchange(leader, GuiHandle::none), .ends_group = true}, {}, 0, window);
        };
        while (true) {
            const auto next = clients_.editor.next_control(after, window);
            // A failure ends the list early but keeps what was found.
            if (!clients_.editor.check(next) || next->control.handle == GuiHandle::none) break;
            const EditorObject& control = next->control;
            after = control.handle;
            if (next->state == GroupState::leader || next->state == GroupState::alone) close_group();
            if (next->state == GroupState::leader) {
                leader = control.handle;
                add({.handle = leader, .starts_group = true}, {}, 0, window);
            }
            add({listed_kind(control.type), control.handle, leader != GuiHandle::none}, control.name, control.record,
                window);
        }
        // A group that reaches to the last control has no successor to close it.
        close_group();
    }
    clients_.screens.run(procedure::init_reorder);
}

void ControlOrder::add(Entry entry, const std::string& name, StoreHandle slot, GuiHandle window) {
    ControlRecord record;
    // Brackets come with slot 0; they and controls that cannot be read go on with a default
    // record.
    if (slot != 0) record = ControlClient(clients_.database.program).read(slot).value_or({}).record;
    // listed_kind could not tell the two apart; the class in the record shows that this is a real
    // group box.
    if (entry.kind == ObjectKind::user_control && record.style == number_of(ControlClass::group_box)) {
        entry.kind = ObjectKind::group_box;
    }
    entries_.push_back(entry);
    clients_.gui.items.append(clients_.screens[pnt::control_order_list], describe(entry, name, record, window));
}

std::string ControlOrder::describe(const Entry& entry, const std::string& name, const ControlRecord& record,
                                   GuiHandle window) {
    if (entry.starts_group) return messaging_.labels[Label::group_start];
    if (entry.ends_group) return messaging_.labels[Label::group_end];

    std::string text = name + "(" + messaging_.labels.kind_name(entry.kind) + ")";
    if (is_button(entry.kind) && (record.style & number_of(ControlStyle::button_bitmap)) != 0) {
        text += " " + messaging_.labels[Label::bitmap_button];
    } else if (shows_text(entry.kind)) {
        const auto facts = clients_.editor.read(entry.kind, entry.handle, window);
        // A failed read is passed to check, yet the entry is still listed, without its text.
        clients_.editor.check(facts);
        text += " " + facts.value_or({}).text;
    }
    text = text.substr(0, item_width);
    return entry.in_group ? std::string(indent) + text.substr(0, item_width - indent.size()) : text;
}

void ControlOrder::pick(std::uint16_t position) {
    if (position == 0 || position > entries_.size() || position == last_picked_) return;
    last_picked_ = position;
    const Entry& entry = entries_[position - 1];
    const GuiHandle window = listed_window_;
    clients_.screens[pnt::control_order_entry_selected] = false;
    clients_.editor.deselect();
    if (entry.is_bracket()) {
        // The handle of either bracket is the leader's, so both select the same group.
        selection_.controls.select_group_of({ObjectKind::control_group, entry.handle, window});
    } else {
        selection_.controls.select({selected_kind(entry.kind), entry.handle, window});
    }
    clients_.screens[pnt::control_order_entry_selected] = true;
}

// Both arguments count from 0. In front of a member or of a closing bracket means inside the
// group; in front of an opening bracket means outside.
std::optional<Message> ControlOrder::refusal(std::size_t moved, std::size_t target) const {
    const Entry& from = entries_[moved];
    const bool into_group = target < entries_.size() && (entries_[target].in_group || entries_[target].ends_group);
    if (from.is_bracket()) {
        if (into_group) return Message::group_cannot_go_there;
        // A group dropped onto its own opening bracket stays where it is.
        if (from.ends_group && target < entries_.size() && entries_[target].starts_group &&
            entries_[target].handle == from.handle) {
            return Message::group_cannot_go_there;
        }
    }
    if (from.kind == ObjectKind::bitmap && into_group) return Message::bitmap_cannot_join_group;
    if (from.kind == ObjectKind::user_control && into_group) return Message::user_control_cannot_join_group;
    return std::nullopt;
}

// Turns screen positions into indexes: the entry at from goes in front of the one at to. A target
// one past the last entry means the end of the list. Nothing is returned for positions out of
// range, for a move that changes nothing and for one that refusal has turned down.
std::optional<ControlOrder::Step> ControlOrder::step_of(std::uint16_t moved, std::uint16_t target) {
    const std::size_t count = entries_.size();
    if (moved == 0 || moved > count || target == 0 || target > count + 1) return std::nullopt;
    std::size_t from = moved - 1;
    std::size_t to = target - 1;
    if (entries_[from].ends_group) {
        // A group moves by its closing bracket as it does by its opening one, by as many places.
        std::size_t start = from;
        while (start > 0 && !entries_[start].starts_group) --start;
        // In A, start, B, C, end, D the end bracket is moved from 4 to 3: the start then goes from
        // 1 to 0, in front of A. A shift beyond the top stops at 0, as the unsigned difference
        // would wrap.
        to = to + start >= from ? to + start - from : 0;
        from = start;
    }
    if (entries_[from].starts_group) to = step_of_group(from, to);
    // In front of itself or of its successor is where it stands already.
    if (to == from || to == from + 1) return std::nullopt;
    if (to < count) {
        if (const auto refused = refusal(from, to)) {
            messaging_.messages.warn(*refused);
            return std::nullopt;
        }
        return Step{from, to};
    }

    // Nothing follows the end, so what stands last moves in front of the entry instead.
    std::size_t last = count - 1;
    if (entries_[last].ends_group) {
        while (last > 0 && !entries_[last].starts_group) --last;
        // The entry is the last group or stands in it, so nothing moves.
        if (from >= last) return std::nullopt;
    }
    // In A, start, B, C, end, D, moving the group to the end gives a step from 5 to 1: D goes in
    // front of the group.
    return Step{last, from};
}

void ControlOrder::move(std::uint16_t moved, std::uint16_t target) {
    // Until something moves, the picked entry stays the one that the next step starts from.
    clients_.screens[pnt::control_order_target] = moved;
    const auto step = step_of(moved, target);
    if (!step) return;
    // Remembered by handle because rebuild makes the entries anew, and because the step may move
    // another entry than the one the person dragged.
    const GuiHandle shown_handle = entries_[moved - 1].handle;

    const Entry& entry = entries_[step->from];
    const Entry& place = entries_[step->to];
    // A control goes in front of the entry, or, in front of a closing bracket, last into that group.
    const GuiHandle reference = place.ends_group ? entries_[step->to - 1].handle : place.handle;
    // An opening bracket and the leader's own entry share a handle, so the place must tell whether
    // the control lands outside the group or in it.
    const OrderPlace order_place = place.ends_group     ? OrderPlace::behind
                                   : place.starts_group ? OrderPlace::before_outside_its_group
                                                        : OrderPlace::before;
    const auto reordered = clients_.editor.reorder(entry.handle, reference, order_place, entry.is_bracket());
    clients_.editor.check(reordered);
    if (reordered) file_.mark_changed();

    // The brackets are the form editor's to decide: a group may have lost its last member, or gained a leader.
    rebuild();
    const auto now = position_of(shown_handle);
    const std::uint16_t shown = now ? static_cast<std::uint16_t>(*now + 1) : 0;
    clients_.screens[pnt::control_order_moved] = shown;
    clients_.screens[pnt::control_order_target] = shown;
    // The entry now at the place that it left is another control's, for the next pick to select.
    last_picked_ = shown;
    clients_.gui.items.select(clients_.screens[pnt::control_order_list], static_cast<int>(shown) - 1);
}

// Finds where a group may go as a whole. A target within the group itself means one step down,
// past the next entry or the whole next group. Above, a target inside another group becomes that
// group's opening bracket. A target further below is returned as it is, for refusal to judge.
std::size_t ControlOrder::step_of_group(std::size_t start, std::size_t to) const {
    std::size_t end = start;
    while (end + 1 < entries_.size() && !entries_[end].ends_group) ++end;
    if (to > start && to <= end) {
        // The group is last already, and returning start makes step_of see no move.
        if (end + 1 == entries_.size()) return start;
        std::size_t below = end + 1;
        if (entries_[below].starts_group) {
            while (below + 1 < entries_.size() && !entries_[below].ends_group) ++below;
        }
        // With the group at 0 to 3 and another at 4 to 7, a target of 2 gives 8, behind that
        // second group.
        return below + 1;
    }
    if (to < start && (entries_[to].in_group || entries_[to].ends_group)) {
        while (to > 0 && !entries_[to].starts_group) --to;
    }
    return to;
}

void ControlOrder::ungroup() {
    if (selection_.current.kind != ObjectKind::control_group) return;
    const GuiHandle window = selection_.current.window.handle;
    if (clients_.editor.check(clients_.editor.dissolve_group(selection_.current.handle, window))) file_.mark_changed();
    // Forces a new list; the window then takes the place of the group as the selection.
    listed_window_ = GuiHandle::none;
    clients_.editor.deselect();
    selection_.windows.select(window);
}

void ControlOrder::form_group() {
    const GuiHandle window = selection_.current.window.handle;
    if (window == GuiHandle::none) return;
    const auto formed = clients_.editor.define_group(window);
    if (!clients_.editor.check(formed)) return;
    file_.mark_changed();
    listed_window_ = GuiHandle::none;
    // Selected as a control_group, it is found by position_of at its opening bracket.
    selection_.controls.select_group_of({ObjectKind::control_group, formed->handle, window});
}

std::optional<std::size_t> ControlOrder::position_of(GuiHandle handle) const {
    if (handle == GuiHandle::none) return std::nullopt;
    // A selected group is its opening bracket; its first member alone is the entry after it.
    const bool group = selection_.current.kind == ObjectKind::control_group;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // A group's two brackets and its leader share one handle, so the flags decide: in A,
        // start, B, C, end, D the handle of B is at 1 for a selected group and at 2 for the
        // control.
        if (entries_[i].handle == handle && entries_[i].starts_group == group && !entries_[i].ends_group) return i;
    }
    return std::nullopt;
}

}  // namespace qv::painter
