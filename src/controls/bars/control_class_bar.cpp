/*
 * Gives one window a pull-down with a single entry and a tool bar without buttons, which
 * add_tool() then extends by one menu entry and one button a call. serving_ holds the window, both
 * bars and the list of items from create() until window_closed(); the other entry points do
 * nothing, or refuse, without it. Callers name items by their place in that list, counted from 1.
 * call() keeps the address of the caller's record, and item_selected() writes the picked item's
 * status text there before it posts the event.
 */
#include "controls/bars/control_class_bar.h"

#include "controls/bars/bar_template.h"

namespace qv {

using controls::BarWarning;

void ControlClassBar::call(BarCallRecord& record) {
    record.function_name = to_upper(record.function_name.view());
    if (!serving_) return;
    if (record.function_name == "REGISTER-CALLBACKS") register_callbacks();
    // Only the address is kept, whatever the function name, so the record must stay alive until
    // another replaces it or the window closes.
    serving_->registered = &record;
}

void ControlClassBar::create(BarCreateRecord& record) {
    record.created_object = ObjectRef::none;
    if (serving_) return warn(BarWarning::template_in_use, {name});
    if (!desktop_.running()) return;
    ClassLibrary& classes = desktop_.running()->classes();
    const ObjectRef window = classes.windows().from_handle(record.window);
    const ObjectRef tool_bar = classes.tool_bars().create(window, false);
    // The template stays free for a window that can hold the bar.
    if (tool_bar == ObjectRef::none) return texts_.note_not_made(console_, name, record.window);

    serving_.emplace(Service{classes,
                             window,
                             record.control_id,
                             tool_bar,
                             {classes.menus(), texts_, {{controls::MenuRecordType::submenu}}},
                             {}});
    serving_->pull_down.build(window);
    // The pull-down entry is item 1, so the first class added can name it as its reference. Its
    // empty status text never counts as a duplicate.
    serving_->items.push_back({serving_->pull_down.item(1), "", 0, false});
    register_callbacks();
    record.created_object = serving_->tool_bar;
}

void ControlClassBar::process_menu(ObjectRef parent) {
    if (serving_) serving_->pull_down.build_level(parent);
}

/// Only a class that is already on the bar is refused in silence; the other refusals are shown once. Whatever the
/// refusal, the bar stays as it was and the caller learns of it.
void ControlClassBar::add_tool(BarCallRecord& record, const BarItemDefinition& definition) {
    if (!serving_ || !add_item(record, definition)) {
        record.result = BarItemDefinition::refused;
        return;
    }
    // The field brought in the kind of item, which add_item() reads, so it can take the answer
    // only now.
    record.result = 0;
    Service& bar = *serving_;
    ToolBarClasses& tool_bars = bar.classes.tool_bars();
    // add_item() has just appended this item, so it is the last one.
    Item& item = bar.items.back();
    const ObjectRef tool = tool_bars.add_tool(bar.tool_bar, record.object, item.object);
    // On success the caller's picture is released here, once the button has been made from it; the
    // caller must not use it again.
    bar.classes.release(record.object);
    item.has_tool = true;
    ++bar.tools;
    const std::string_view tip = definition.tip_text.view();
    // Without a tip of its own, the button gets message 0 of the bar's set.
    tool_bars.set_tip(tool, tip.empty() ? texts_[0] : std::string(tip));
    // The bar is made hidden and comes out with its first class; after that, whether it shows is the person's choice.
    if (bar.tools == 1) bar.classes.windows().set_visible(bar.tool_bar, true);
}

// The checks come before any change to the menu, so a refusal leaves nothing to undo.
bool ControlClassBar::add_item(BarCallRecord& record, const BarItemDefinition& definition) {
    Service& bar = *serving_;
    const auto count = static_cast<unsigned>(bar.items.size());
    const unsigned reference = record.menu_index;
    // The pull-down entry counts towards most_items. When both limits are reached, the warning is
    // about the items.
    if (count >= most_items || bar.tools >= most_tools) {
        warn(count >= most_items ? BarWarning::too_many_items : BarWarning::too_many_buttons,
             {Digits<3>(count >= most_items ? most_items : most_tools).view()});
        return false;
    }
    // With 3 items, references 1 to 3 pass, while 0 and 4 are refused.
    if (reference < 1 || reference > count) {
        warn(BarWarning::index_out_of_range, {Digits<3>(count).view()});
        return false;
    }
    if (bar.items[reference - 1].object == ObjectRef::none) {
        warn(BarWarning::no_reference_item, {Digits<3>(reference).view()});
        return false;
    }
    // Cut at the NUL and trimmed, the text compares equal to a stored one whatever its padding. An
    // empty text is not compared, so several items may have none.
    const std::string_view status = trim_right(before_nul(definition.status_text.padded()));
    if (!status.empty() &&
        std::ranges::any_of(bar.items, [&](const Item& item) { return item.status_text == status; })) {
        return false;
    }

    // Only the low byte of the result tells the kind: 0x0102 is read as 2.
    const auto kind = static_cast<NewItem>(record.result.value() & 0xFFU);
    const ObjectRef added =
        place(kind, bar.items[reference - 1].object, trim_right(before_nul(definition.label.padded())));
    if (added == ObjectRef::none) return false;
    if (!status.empty()) bar.classes.menus().set_status_text(added, status);
    bar.items.push_back({added, std::string(status), picked_event, false});
    bar.classes.set_event(added, ClassEvent::item_selected, trim_right(definition.callback_name.view()));
    set_accelerator(added, definition.accelerators);
    // The caller can use this number as a later reference. It follows the order of adding, not the
    // place in the menu: an item put before item 1 when there are 3 items becomes number 4.
    record.menu_index = static_cast<std::uint32_t>(bar.items.size());
    return true;
}

// The three "before" kinds go directly in front of the reference. The others go into the reference
// if it is a submenu, and otherwise into the menu that holds it. An unknown kind is added as a
// plain item.
ObjectRef ControlClassBar::place(NewItem kind, ObjectRef reference, std::string_view label) {
    MenuClasses& menus = serving_->classes.menus();
    switch (kind) {
    case NewItem::item_before: return menus.add_item_before(reference, label);
    case NewItem::separator_before: return menus.add_separator_before(reference);
    case NewItem::submenu_before: return menus.add_submenu_before(reference, label);
    default: break;
    }
    const ObjectRef menu = menus.is_submenu(reference) ? reference : menus.menu_of(reference);
    switch (kind) {
    case NewItem::separator: return menus.add_separator(menu);
    case NewItem::submenu: return menus.add_submenu(menu, label);
    default: return menus.add_item(menu, label);
    }
}

/// Two numbers of three digits: the modifier keys, then the key. A key of 0 means none.
void ControlClassBar::set_accelerator(ObjectRef item, const Text<6>& accelerators) {
    // The padded form keeps both substr() calls in range for a short text. "002065" gives
    // modifiers 2 and key 65; "000000" sets nothing, and neither does a number above 255, which
    // would not fit its byte.
    const std::string_view digits = accelerators.padded();
    const auto modifiers = parse_number(digits.substr(0, 3));
    const auto key = parse_number(digits.substr(3, 3));
    if (!modifiers || !key || *key == 0 || *modifiers > UINT8_MAX || *key > UINT8_MAX) return;
    serving_->classes.menus().set_accelerator(item, static_cast<std::uint8_t>(*modifiers),
                                              static_cast<std::uint8_t>(*key));
}

void ControlClassBar::item_selected(ObjectRef event) {
    if (!serving_) return;
    ClassLibrary& classes = serving_->classes;
    const ObjectRef source = classes.source_of(event);
    const auto picked = std::ranges::find(serving_->items, source, &Item::object);
    // The test for none keeps an event without a source from matching an item whose object is
    // none.
    if (source == ObjectRef::none || picked == serving_->items.end()) return;
    // The record is filled before the event is posted, so that whoever handles the event finds the
    // text there. Without a registered record the event is posted all the same.
    if (BarCallRecord* const record = serving_->registered) {
        record->text = picked->status_text + '\0';
        record->menu_index = 1;
    }
    classes.post({serving_->control_id, classes.windows().handle_of(serving_->window), picked->event_value});
}

void ControlClassBar::window_closed(ObjectRef event) {
    // The reset also drops the item list, the button count and the registered record, so the next
    // window starts afresh.
    if (serving_ && serving_->classes.source_of(event) == serving_->window) serving_.reset();
}

// Needs serving_, whose window the box belongs to.
void ControlClassBar::warn(BarWarning warning, std::initializer_list<std::string_view> inserts) {
    texts_.warn(serving_->classes.windows(), serving_->window, warning, inserts);
}

/// An item that `addocxtool` added keeps the callback that its caller named.
void ControlClassBar::register_callbacks() {
    serving_->classes.set_event(serving_->items.front().object, ClassEvent::item_selected,
                                std::string(name).append(BarTemplate::item_selected_entry));
    serving_->classes.set_event(serving_->window, ClassEvent::window_closed,
                                std::string(name).append(BarTemplate::window_closed_entry));
}

}  // namespace qv
