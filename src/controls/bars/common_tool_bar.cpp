#include "controls/bars/common_tool_bar.h"

#include <set>

namespace qv {

using namespace controls;

namespace {

constexpr std::string_view message_set = "qvpaint";

namespace control {
// clang-format off
// Each: the status text, the picture, the tip.
constexpr BarTool text_entry   {350, 1175, 361};
constexpr BarTool rich_text    {351, 1176, 362};
constexpr BarTool up_down      {352, 1177, 321};
constexpr BarTool date_picker  {359, 1184, 363};
constexpr BarTool time_picker  {360, 1185, 364};
constexpr BarTool status_bar   {353, 1178, 319};
constexpr BarTool tool_bar     {354, 1179, 322};
constexpr BarTool tree_view    {355, 1180, 320};
constexpr BarTool list_view    {356, 1181, 365};
constexpr BarTool slider       {357, 1182, 324};
constexpr BarTool progress_bar {358, 1183, 366};
// clang-format on
}  // namespace control

/// The pull-down and its items in order, the last one ending it; and a button for each item, with separators between
/// the groups. A pick reports the item's position among these records, so their order is what the run-time sees.
struct CommonControls {
    std::vector<MenuItemRecord> items{{MenuRecordType::submenu}};
    std::vector<ToolButtonRecord> buttons;

    explicit CommonControls(ToolGroups groups) {
        add_tools(items, buttons, groups);
        items.back().type = MenuRecordType::last_item;
    }
};

const CommonControls& common_controls() {
    using namespace control;
    static const CommonControls controls{
        {text_entry, rich_text, up_down, date_picker, time_picker},
        {status_bar, tool_bar},
        {tree_view, list_view},
        {slider, progress_bar},
    };
    return controls;
}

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
                           BarTitle::tool_bar_template);
    }
    if (!desktop_.running()) return;
    ClassLibrary& classes = desktop_.running()->classes();
    const ObjectRef window = classes.windows().from_handle(created.bar.window);
    if (window == ObjectRef::none) return texts_.note_not_made(runtime_.console, name, created.bar.window);

    serving_.emplace(
        Service{classes, window, created.bar.control_id, {classes.menus(), texts_, common_controls().items}});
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
    for (const ToolButtonRecord& button : common_controls().buttons) {
        ++position;
        if (button.menu_index == 0) {
            tool_bars.add_separator(serving_->tool_bar);
            continue;
        }
        if (!items_with_tools.insert(button.menu_index).second) {
            texts_.warn(serving_->classes.windows(), serving_->window, BarWarning::second_button,
                        {Digits<3>(button.menu_index).view(), Digits<3>(position).view()}, BarTitle::tool_bar_template);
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
