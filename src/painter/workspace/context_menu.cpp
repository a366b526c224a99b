/*
 * Picks a menu procedure by the kind of the current object and runs it; a kind without a menu
 * yields nothing, and then no procedure runs.
 */
#include "painter/workspace/context_menu.h"

namespace qv::painter {
namespace {

std::optional<Procedure> menu_for(const CurrentObject& current) {
    switch (current.kind) {
    case ObjectKind::window:
    case ObjectKind::notebook_page: return procedure::invoke_window_cm;
    case ObjectKind::dialog_box: return procedure::invoke_dbox_cm;
    case ObjectKind::bitmap: return procedure::invoke_bitmap_cm;
    case ObjectKind::text: return procedure::invoke_text_cm;
    case ObjectKind::group_box:
        // A group box shares the menu of a text unless it stands for a user control.
        return current.is_user_control() ? procedure::invoke_common_control_cm : procedure::invoke_text_cm;
    case ObjectKind::ole_object:
    case ObjectKind::multiple_selection:
    case ObjectKind::control_group:
    case ObjectKind::nothing: return std::nullopt;
    // A kind without a case of its own lands here.
    default: return current.name.empty() ? procedure::invoke_noname_object_cm : procedure::invoke_object_cm;
    }
}

}  // namespace

void show_context_menu(Screens& screens, const CurrentObject& current) {
    if (const auto menu = menu_for(current)) screens.run(*menu);
}

}  // namespace qv::painter
