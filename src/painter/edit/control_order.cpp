#include "painter/edit/control_order.h"

#include "database/client/control_client.h"
#include "interfaces/ccp_parm_block.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/painter/data/requests.h"
#include "interfaces/painter/data/selection.h"

namespace qv::painter {
namespace {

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

ControlOrder::ControlOrder(Screens& screens, GuiClient& gui, FormEditorClient& editor, DatabaseClient& database,
                           Messages& messages, const Labels& labels, CurrentObject& current, FileState& file,
                           WindowSelection& windows, ControlSelection& controls, Help& help, Notices& notices)
    : screens_(screens),
      gui_(gui),
      editor_(editor),
      database_(database),
      messages_(messages),
      labels_(labels),
      current_(current),
      file_(file),
      windows_(windows),
      controls_(controls),
      help_(help) {
    notices.on(Notice::current_changed, [this] { refresh(); });
    for (const Notice changed : {Notice::properties_changed, Notice::controls_changed, Notice::object_created}) {
        notices.on(changed, [this] {
            listed_window_ = GuiHandle::none;
            refresh();
        });
    }
    notices.on(Notice::screenset_closed, [this] { listed_window_ = GuiHandle::none; });
}

void ControlOrder::serve() {
    switch (screens_[pnt::control_order_request].value()) {
    case ControlOrderRequest::open: return open();
    case ControlOrderRequest::entry_picked: return pick(screens_[pnt::control_order_target]);
    case ControlOrderRequest::entry_moved:
        return move(screens_[pnt::control_order_moved], screens_[pnt::control_order_target]);
    case ControlOrderRequest::help: return help_.show(HelpAction::topic, control_order_topic);
    case ControlOrderRequest::ungroup: return ungroup();
    case ControlOrderRequest::close: return close();
    }
}

void ControlOrder::open() {
    bool reselect = false;
    if (screens_[pnt::select_whole_groups]) {
        // A click would select a whole group, and an entry names one control.
        if (messages_.ask(Message::group_selection_question, MessageButtons::ok_cancel) != MessageAnswer::ok) {
            screens_[pnt::dialog_result] = DialogResult::refused;
            return;
        }
        screens_.run(procedure::set_group_mode_off);
        screens_[pnt::select_whole_groups] = false;
        reselect = current_.window.handle != GuiHandle::none && !is_top_level(current_.kind);
    }
    screens_[pnt::control_order_open] = true;
    listed_window_ = GuiHandle::none;
    last_picked_ = 0;
    reselect ? windows_.select(current_.window.handle) : refresh();
}

void ControlOrder::close() {
    gui_.items.clear(screens_[pnt::control_order_list]);
    entries_.clear();
    listed_window_ = GuiHandle::none;
    screens_[pnt::control_order_open] = false;
}

void ControlOrder::refresh() {
    if (!screens_[pnt::control_order_open]) return;
    const GuiHandle window = current_.window.kind == ObjectKind::message_box ? GuiHandle::none : current_.window.handle;
    if (listed_window_ == GuiHandle::none || window != listed_window_) {
        listed_window_ = window;
        rebuild();
    }

    const auto position = position_of(current_.handle);
    const std::uint16_t shown = position ? static_cast<std::uint16_t>(*position + 1) : 0;
    screens_[pnt::control_order_target] = shown;
    last_picked_ = shown;
    gui_.items.select(screens_[pnt::control_order_list], static_cast<int>(shown) - 1);
}

void ControlOrder::rebuild() {
    const GuiHandle list = screens_[pnt::control_order_list];
    gui_.items.clear(list);
    entries_.clear();
    const GuiHandle window = listed_window_;
    if (window != GuiHandle::none && messages_.check(database_.windows.select(current_.window.record))) {
        GuiHandle after{};
        GuiHandle leader{};
        const auto close_group = [&] {
            if (leader == GuiHandle::none) return;
            add({.handle = std::exchange(leader, GuiHandle::none), .ends_group = true}, {}, 0, window);
        };
        while (true) {
            const auto next = editor_.act(FemFunction::next_control, after, window);
            if (!editor_.check(next) || next->handle == GuiHandle::none) break;
            after = next->handle;
            const auto state = GroupState{editor_.block().answer.value()};
            if (state == GroupState::leader || state == GroupState::alone) close_group();
            if (state == GroupState::leader) {
                leader = next->handle;
                add({.handle = leader, .starts_group = true}, {}, 0, window);
            }
            add({listed_kind(next->type), next->handle, leader != GuiHandle::none}, next->name, next->record, window);
        }
        close_group();
    }
    screens_.run(procedure::init_reorder);
}

void ControlOrder::add(Entry entry, const std::string& name, StoreHandle slot, GuiHandle window) {
    ControlRecord record;
    if (slot != 0) record = ControlClient(database_.program).read(slot).value_or({}).record;
    if (entry.kind == ObjectKind::user_control && record.style == number_of(ControlClass::group_box)) {
        entry.kind = ObjectKind::group_box;
    }
    entries_.push_back(entry);
    gui_.items.append(screens_[pnt::control_order_list], describe(entry, name, record, window));
}

std::string ControlOrder::describe(const Entry& entry, const std::string& name, const ControlRecord& record,
                                   GuiHandle window) {
    if (entry.starts_group) return labels_[Label::group_start];
    if (entry.ends_group) return labels_[Label::group_end];

    std::string text = name + "(" + labels_.kind_name(entry.kind) + ")";
    if (is_button(entry.kind) && (record.style & number_of(ControlStyle::button_bitmap)) != 0) {
        text += " " + labels_[Label::bitmap_button];
    } else if (shows_text(entry.kind)) {
        const auto facts = editor_.read(entry.kind, entry.handle, window);
        editor_.check(facts);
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
    screens_[pnt::control_order_entry_selected] = false;
    editor_.deselect();
    if (entry.is_bracket()) {
        controls_.select_group_of({ObjectKind::control_group, entry.handle, window});
    } else {
        controls_.select({selected_kind(entry.kind), entry.handle, window});
    }
    screens_[pnt::control_order_entry_selected] = true;
}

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

void ControlOrder::move(std::uint16_t moved, std::uint16_t target) {
    // Until something moves, the picked entry stays the one that the next step starts from.
    screens_[pnt::control_order_target] = moved;
    const std::size_t count = entries_.size();
    if (moved == 0 || moved > count || target == 0 || target > count + 1) return;
    std::size_t from = moved - 1;
    std::size_t to = target - 1;
    if (entries_[from].starts_group) to = step_of_group(from, to);
    if (to == from || to == from + 1) return;
    if (to < count) {
        if (const auto refused = refusal(from, to)) return messages_.warn(*refused);
    }
    const GuiHandle shown_handle = entries_[from].handle;

    // Nothing follows the end, so what stands last moves in front of the entry instead.
    if (to == count) {
        std::size_t last = count - 1;
        if (entries_[last].ends_group) {
            while (last > 0 && !entries_[last].starts_group) --last;
            if (from >= last) return;
        }
        to = from;
        from = last;
    }

    const Entry& entry = entries_[from];
    const Entry& place = entries_[to];
    // A control goes in front of the entry, or, in front of a closing bracket, last into that group.
    const GuiHandle reference = place.ends_group ? entries_[to - 1].handle : place.handle;
    FemParmBlock& block = editor_.block();
    block.order_place = place.ends_group     ? OrderPlace::behind
                        : place.starts_group ? OrderPlace::before_outside_its_group
                                             : OrderPlace::before;
    const FemFunction function = entry.is_bracket() ? FemFunction::reorder_group : FemFunction::reorder_control;
    const auto reordered = editor_.act(function, entry.handle, reference);
    editor_.check(reordered);
    if (reordered) file_.mark_changed();

    // The brackets are the form editor's to decide: a group may have lost its last member, or gained a leader.
    rebuild();
    const auto now = position_of(shown_handle);
    const std::uint16_t shown = now ? static_cast<std::uint16_t>(*now + 1) : 0;
    screens_[pnt::control_order_moved] = shown;
    screens_[pnt::control_order_target] = shown;
    gui_.items.select(screens_[pnt::control_order_list], static_cast<int>(shown) - 1);
}

std::size_t ControlOrder::step_of_group(std::size_t start, std::size_t to) const {
    std::size_t end = start;
    while (end + 1 < entries_.size() && !entries_[end].ends_group) ++end;
    if (to > start && to <= end) {
        if (end + 1 == entries_.size()) return start;
        std::size_t below = end + 1;
        if (entries_[below].starts_group) {
            while (below + 1 < entries_.size() && !entries_[below].ends_group) ++below;
        }
        return below + 1;
    }
    if (to < start && (entries_[to].in_group || entries_[to].ends_group)) {
        while (to > 0 && !entries_[to].starts_group) --to;
    }
    return to;
}

void ControlOrder::ungroup() {
    if (current_.kind != ObjectKind::control_group) return;
    const GuiHandle window = current_.window.handle;
    if (editor_.check(editor_.act(FemFunction::group_dissolve, current_.handle, window))) file_.mark_changed();
    listed_window_ = GuiHandle::none;
    editor_.deselect();
    windows_.select(window);
}

void ControlOrder::form_group() {
    const GuiHandle window = current_.window.handle;
    if (window == GuiHandle::none) return;
    editor_.block().area<SelectionArea>() = {};
    const auto formed = editor_.act(FemFunction::group_define, GuiHandle::none, window);
    if (!editor_.check(formed)) return;
    file_.mark_changed();
    listed_window_ = GuiHandle::none;
    controls_.select_group_of({ObjectKind::control_group, formed->handle, window});
}

std::optional<std::size_t> ControlOrder::position_of(GuiHandle handle) const {
    if (handle == GuiHandle::none) return std::nullopt;
    // A selected group is its opening bracket; its first member alone is the entry after it.
    const bool group = current_.kind == ObjectKind::control_group;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].handle == handle && entries_[i].starts_group == group && !entries_[i].ends_group) return i;
    }
    return std::nullopt;
}

}  // namespace qv::painter
