// A bar control: a pull-down and a tool bar in one window, whose picks it posts to the screenset run-time.
#pragma once

#include "controls/bars/pull_down.h"
#include "interfaces/bar_records.h"
#include "platform/desktop_loader.h"

namespace qv {

class BarTemplate {
public:
    /// The callbacks have these after the bar's name.
    static constexpr std::string_view item_selected_entry = "OnItemSelected";
    static constexpr std::string_view window_closed_entry = "OnClosedWindow";

    BarTemplate(Runtime& runtime, DesktopLoader& desktop, const controls::BarDefinition& definition)
        : console_(runtime.console),
          desktop_(desktop),
          definition_(definition),
          texts_(runtime.messages, definition.message_set) {}

    void call(BarCallRecord& record);
    /// It serves one window at a time, until that is closed.
    void create(BarCreateRecord& record);
    void process_menu(ObjectRef parent);
    void item_selected(ObjectRef event);
    void window_closed(ObjectRef event);

private:
    using Service = controls::ServedWindow;

    void build_tool_bar();
    void add_tool(const controls::ToolButtonRecord& button);
    void register_callbacks();

    Console& console_;
    DesktopLoader& desktop_;
    const controls::BarDefinition& definition_;
    controls::BarTexts texts_;
    std::optional<Service> serving_;
};

}  // namespace qv
