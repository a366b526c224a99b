// The Help menu's commands and the dialogs' Help buttons, which the help program serves.
#pragma once

#include "interfaces/painter/property_requests.h"
#include "interfaces/painter/sibling_blocks.h"
#include "painter/clients/pointer.h"
#include "painter/clients/sibling_programs.h"
#include "painter/state/notices.h"

namespace qv::painter {

/// The page on the list of windows.
inline constexpr std::uint16_t window_list_topic = 557;
/// The page on the order in which Tab visits a window's controls.
inline constexpr std::uint16_t control_order_topic = 578;

class Help {
public:
    Help(SiblingPrograms& siblings, Screens& screens, Pointer& pointer, Notices& notices);

    /// False for a command that is none of the menu's.
    bool show_for(Command command);
    /// `kind` is that of the object whose dialog is open.
    void show_for(HelpRequest dialog, ObjectKind kind);
    void show(HelpAction action, std::uint16_t topic = 0, std::string_view keyword = {});

private:
    SiblingPrograms& siblings_;
    Screens& screens_;
    Pointer& pointer_;
    HelpRequestBlock request_;
};

}  // namespace qv::painter
