// `qvcombar`: the tool bar template of a user control, which gives a run-time window a pull-down of the common
// controls and a tool bar bound to its items, left hidden. A pick writes the item's position into the user control's
// data record and posts an event to the screenset run-time. One window at a time can use it.
#pragma once

#include <map>

#include "controls/bars/pull_down.h"
#include "interfaces/bar_records.h"
#include "platform/desktop_loader.h"

namespace qv {

/// The run-time's create record for a user control: a bar's, and further on the address of the control's data.
struct UserControlCreateRecord {
    BarCreateRecord bar;
    Reserved<92> reserved;
    Native<Address> data_record;
};
static_assert(sizeof(UserControlCreateRecord) == 124 && offsetof(UserControlCreateRecord, data_record) == 120);

class CommonToolBar {
public:
    static constexpr std::string_view name = "qvcombar";
    static constexpr std::string_view item_selected_entry = "qvcombarOnItemSelected";
    static constexpr std::string_view destroyed_entry = "qvcombarOnDestroyed";
    /// What a pick posts, whichever item it was.
    static constexpr std::uint16_t picked_event = 17000;
    /// Where a pick writes the item's position, counted from 1 over all records of the pull-down.
    static constexpr std::size_t position_offset = 27699;

    CommonToolBar(Runtime& runtime, DesktopLoader& desktop);

    /// A record too short for the data address leaves the control without a data record.
    void create(Bytes record);
    void process_menu(ObjectRef menu);
    void item_selected(ObjectRef event);
    void destroyed(ObjectRef event);

private:
    using Service = controls::ServedWindow;

    void build_tool_bar();
    void write_position(ObjectRef window, std::uint32_t position);

    Runtime& runtime_;
    DesktopLoader& desktop_;
    controls::BarTexts texts_;
    std::optional<Service> serving_;
    /// Kept from the first creation on: each window's data record.
    std::map<ObjectRef, Address> data_records_;
};

}  // namespace qv
