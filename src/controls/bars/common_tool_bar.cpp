#include "controls/bars/common_tool_bar.h"

#include <set>

namespace qv {

using namespace controls;

namespace {

constexpr std::string_view message_set = "qvpaint";
constexpr std::uint16_t warning_title = 8;

// The pull-down, then one item for each common control, with its status text.
// clang-format off
const std::vector<MenuItemRecord> menu_records = {
    {MenuRecordType::submenu, 0},
    {MenuRecordType::item, 350}, {MenuRecordType::item, 351}, {MenuRecordType::item, 352},
    {MenuRecordType::item, 359}, {MenuRecordType::item, 360}, {MenuRecordType::item, 353},
    {MenuRecordType::item, 354}, {MenuRecordType::item, 355}, {MenuRecordType::item, 356},
    {MenuRecordType::item, 357}, {MenuRecordType::last_item, 358},
};

const std::vector<ToolButtonRecord> tool_records = {
    {2, 1175, 361}, {3, 1176, 362}, {4, 1177, 321}, {5, 1184, 363}, {6, 1185, 364}, {},
    {7, 1178, 319}, {8, 1179, 322}, {},
    {9, 1180, 320}, {10, 1181, 365}, {},
    {11, 1182, 324}, {12, 1183, 366},
};
// clang-format on

}  // namespace

CommonToolBar::CommonToolBar(Runtime& runtime, DesktopLoader& desktop)
    : runtime_(runtime), desktop_(desktop), texts_(runtime.messages, message_set) {}

void CommonToolBar::create(Bytes record) {
    const auto created = load_padded<UserControlCreateRecord>(record);
    const auto answer = [&](ObjectRef object) {
        static_cast<void>(put(record, offsetof(BarCreateRecord, created_object), Native<ObjectRef>{object}));
    };
    answer(ObjectRef::none);
    if (serving_) {
        return texts_.warn(serving_->classes.windows(), serving_->window, BarWarning::template_in_use, {name},
                           warning_title);
    }
    if (!desktop_.running()) return;
    ClassLibrary& classes = desktop_.running()->classes();
    const ObjectRef window = classes.windows().from_handle(created.bar.window);
    if (window == ObjectRef::none) return texts_.note_not_made(runtime_.console, name, created.bar.window);

    serving_.emplace(Service{classes, window, created.bar.control_id, {classes.menus(), texts_, menu_records}});
    serving_->pull_down.build(window);
    build_tool_bar();
    // The template stays free for a window that can hold the bar.
    if (serving_->tool_bar == ObjectRef::none) {
        serving_.reset();
        return texts_.note_not_made(runtime_.console, name, created.bar.window);
    }
    classes.windows().set_visible(serving_->tool_bar, false);

    for (const ObjectRef item : serving_->pull_down.items()) {
        classes.set_event(item, ClassEvent::item_selected, item_selected_entry);
    }
    classes.set_event(window, ClassEvent::window_closed, destroyed_entry);
    const bool has_data_record = record.size() >= sizeof(UserControlCreateRecord);
    data_records_[window] = has_data_record ? created.data_record.value() : Address::null;
    answer(serving_->tool_bar);
}

void CommonToolBar::process_menu(ObjectRef menu) {
    if (serving_) serving_->pull_down.build_level(menu);
}

/// A button reaches here as the pick of the item that it is bound to.
void CommonToolBar::item_selected(ObjectRef event) {
    if (!serving_) return;
    ClassLibrary& classes = serving_->classes;
    classes.windows().set_focus(serving_->tool_bar);
    const std::span<const ObjectRef> items = serving_->pull_down.items();
    const ObjectRef item = classes.source_of(event);
    // An item that is not the template's own is one past the last.
    const auto position = static_cast<std::uint32_t>(std::ranges::find(items, item) - items.begin()) + 1;
    write_position(serving_->window, position);
    classes.post({serving_->control_id, classes.windows().handle_of(serving_->window), picked_event});
}

void CommonToolBar::destroyed(ObjectRef event) {
    if (!serving_) return;
    const ObjectRef window = serving_->classes.source_of(event);
    data_records_.erase(window);
    if (window == serving_->window) serving_.reset();
}

/// Each button shows the picture of its own record; a second button for an item is left out.
void CommonToolBar::build_tool_bar() {
    ToolBarClasses& tool_bars = serving_->classes.tool_bars();
    serving_->tool_bar = tool_bars.create(serving_->window, false);

    std::set<unsigned> items_with_tools;
    std::uint32_t position = 0;
    for (const ToolButtonRecord& button : tool_records) {
        ++position;
        if (button.menu_index == 0) {
            tool_bars.add_separator(serving_->tool_bar);
            continue;
        }
        if (!items_with_tools.insert(button.menu_index).second) {
            texts_.warn(serving_->classes.windows(), serving_->window, BarWarning::second_button,
                        {Digits<3>(button.menu_index).view(), Digits<3>(position).view()}, warning_title);
            continue;
        }
        const ObjectRef bitmap = tool_bars.load_bitmap(button.bitmap);
        const ObjectRef tool =
            tool_bars.add_tool(serving_->tool_bar, bitmap, serving_->pull_down.item(button.menu_index));
        serving_->classes.release(bitmap);
        if (const std::string tip = texts_[button.tip]; !tip.empty()) tool_bars.set_tip(tool, tip);
    }
}

/// A control without a data record, or with one too short for the position, still hears of the pick.
void CommonToolBar::write_position(ObjectRef window, std::uint32_t position) {
    const auto record = data_records_.find(window);
    if (record == data_records_.end() || record->second == Address::null) return;
    const Bytes data = runtime_.addresses.resolve(record->second);
    static_cast<void>(put(data, position_offset, Native<std::uint32_t>{position}));
}

}  // namespace qv
