// `QVAXBAR`: the bar of the embedded-control classes that the person has made available. It starts with an empty
// pull-down; `addocxtool` adds an item and a tool for each class, and a pick hands the class's identifier to the
// screenset run-time in the record that it registered for the window.
#pragma once

#include "controls/bars/pull_down.h"
#include "interfaces/bar_records.h"
#include "platform/desktop_loader.h"

namespace qv {

class ControlClassBar {
public:
    /// What `addocxtool` adds, and where: at the end of the reference item's menu (or inside it, when it is a
    /// submenu), or in front of the reference item. Any other kind is a plain item at the end.
    enum class NewItem : std::uint8_t {
        item = 0,
        item_before = 1,
        separator = 2,
        separator_before = 3,
        submenu = 4,
        submenu_before = 5,
    };

    static constexpr std::string_view name = "QVAXBAR";
    static constexpr std::uint16_t picked_event = 16000;
    static constexpr unsigned most_items = 17;  ///< The pull-down and one item for each tool.
    static constexpr unsigned most_tools = 16;

    ControlClassBar(Runtime& runtime, DesktopLoader& desktop)
        : console_(runtime.console), desktop_(desktop), texts_(runtime.messages, "") {}

    /// Every call registers the record, which must stay in place while the window is open; "REGISTER-CALLBACKS"
    /// also ties the bar's callbacks again.
    void call(BarCallRecord& record);
    void create(BarCreateRecord& record);
    /// Builds the pull-down, the bar's only static item, when it is not built yet.
    void process_menu(ObjectRef parent);
    void add_tool(BarCallRecord& record, const BarItemDefinition& definition);
    void item_selected(ObjectRef event);
    void window_closed(ObjectRef event);

private:
    struct Item {
        ObjectRef object;
        std::string status_text;
        std::uint16_t event_value = 0;
        bool has_tool = false;
    };
    struct Service {
        ClassLibrary& classes;
        ObjectRef window;
        std::uint32_t control_id;
        ObjectRef tool_bar;
        controls::PullDown pull_down;  ///< Of the one static record, the pull-down itself.
        std::vector<Item> items;       ///< The pull-down first.
        unsigned tools = 0;
        BarCallRecord* registered = nullptr;
    };

    bool add_item(BarCallRecord& record, const BarItemDefinition& definition);
    ObjectRef place(NewItem kind, ObjectRef reference, std::string_view label);
    void set_accelerator(ObjectRef item, const Text<6>& accelerators);
    void warn(controls::BarWarning warning, std::initializer_list<std::string_view> inserts = {});
    void register_callbacks();

    Console& console_;
    DesktopLoader& desktop_;
    controls::BarTexts texts_;
    std::optional<Service> serving_;
};

}  // namespace qv
