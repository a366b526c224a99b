/*
 * Gives one window at a time a pull-down and a tool bar made from the definition, and turns picks
 * of its items into events posted for that window. create() fills serving_, the other entry points
 * do nothing while it is empty, and window_closed() empties it for the next window. The private
 * methods expect it to be filled. The pull-down has to be built before the tool bar, because each
 * button is bound to a pull-down item.
 */
#include "controls/bars/bar_template.h"

#include <set>

namespace qv {

using namespace controls;

void BarTemplate::call(BarCallRecord& record) {
    if (!definition_.main_entry_registers) return;
    // The upper-case name is written back into the record, so the caller sees it changed.
    record.function_name = to_upper(record.function_name.view());
    if (serving_ && record.function_name == "REGISTER-CALLBACKS") register_callbacks();
}

void BarTemplate::create(BarCreateRecord& record) {
    record.created_object = ObjectRef::none;
    if (serving_) {
        // The caller still gets the warning below, even when it is given the shared tool bar.
        if (definition_.shared) record.created_object = serving_->tool_bar;
        return texts_.warn(serving_->classes.windows(), serving_->window, BarWarning::template_in_use,
                           {definition_.name});
    }
    if (!desktop_.running()) return;
    ClassLibrary& classes = desktop_.running()->classes();
    const ObjectRef window = classes.windows().from_handle(record.window);
    if (window == ObjectRef::none) return texts_.note_not_made(console_, definition_.name, record.window);

    serving_.emplace(Service{classes, window, record.control_id, {classes.menus(), texts_, definition_.items}});
    serving_->pull_down.build(window);
    build_tool_bar();
    // The template stays free for a window that can hold the bar.
    if (serving_->tool_bar == ObjectRef::none) {
        serving_.reset();
        return texts_.note_not_made(console_, definition_.name, record.window);
    }
    register_callbacks();
    record.created_object = serving_->tool_bar;
}

void BarTemplate::process_menu(ObjectRef parent) {
    if (serving_) serving_->pull_down.build_level(parent);
}

void BarTemplate::item_selected(ObjectRef event) {
    if (!serving_) return;
    ClassLibrary& classes = serving_->classes;
    const auto value = serving_->pull_down.event_value_of(classes.source_of(event));
    // A source without an event value posts nothing and leaves the focus where it was.
    if (!value) return;
    classes.windows().set_focus(serving_->tool_bar);
    classes.post({serving_->control_id, classes.windows().handle_of(serving_->window), *value});
}

void BarTemplate::window_closed(ObjectRef event) {
    // The closing of any other window leaves the service as it is.
    if (serving_ && serving_->classes.source_of(event) == serving_->window) serving_.reset();
}

void BarTemplate::build_tool_bar() {
    ToolBarClasses& tool_bars = serving_->classes.tool_bars();
    serving_->tool_bar = tool_bars.create(serving_->window, definition_.divider);

    std::set<unsigned> items_with_tools;
    std::uint32_t position = 0;
    for (const ToolButtonRecord& button : definition_.buttons) {
        // Separators count too, so that the warning gives the place in the definition. With
        // buttons for item 2, a separator and item 2 again, it names item 2 and position 3, and
        // the first button stays.
        ++position;
        if (button.menu_index == 0) {
            tool_bars.add_separator(serving_->tool_bar);
        } else if (items_with_tools.insert(button.menu_index).second) {
            add_tool(button);
        } else {
            texts_.warn(serving_->classes.windows(), serving_->window, BarWarning::second_button,
                        {Digits<3>(button.menu_index).view(), Digits<3>(position).view()});
        }
    }
}

void BarTemplate::add_tool(const ToolButtonRecord& button) {
    ToolBarClasses& tool_bars = serving_->classes.tool_bars();
    const ObjectRef bitmap = tool_bars.load_bitmap(button.bitmap);
    const ObjectRef tool = tool_bars.add_tool(serving_->tool_bar, bitmap, serving_->pull_down.item(button.menu_index));
    // The bitmap is released only after add_tool() has used it.
    serving_->classes.release(bitmap);
    if (const std::string tip = texts_[button.tip]; !tip.empty()) tool_bars.set_tip(tool, tip);
}

// Runs at creation and again on request. A bar named "abc" ties its items to "abcOnItemSelected"
// and its window to "abcOnClosedWindow".
void BarTemplate::register_callbacks() {
    const auto tie = [&](ObjectRef object, ClassEvent event, std::string_view ending) {
        serving_->classes.set_event(object, event, std::string(definition_.name).append(ending));
    };
    for (const ObjectRef item : serving_->pull_down.items()) tie(item, ClassEvent::item_selected, item_selected_entry);
    tie(serving_->window, ClassEvent::window_closed, window_closed_entry);
}

}  // namespace qv
