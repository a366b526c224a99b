#include "desktop/screens/editing/control_order_screen.h"

#include "desktop/screens/binder/list_rows.h"
#include "desktop/screens/binder/rows.h"
#include "desktop/screens/editing/editing_text.h"
#include "desktop/screens/screen_room.h"
#include "interfaces/painter/data/selection.h"
#include "interfaces/painter/data/status_line.h"

namespace qv::desktop {
namespace {

DialogRequest order(ControlOrderRequest request) {
    return ask(Command::control_order).with(pnt::control_order_request, number_of(request));
}

/// Puts the picked entry in front of the one that is `steps` further down, or up for a negative number.
DialogRequest move_by(int steps) {
    return order(ControlOrderRequest::entry_moved).after([steps](PntDataBlock& data) {
        const int picked = data[pnt::control_order_target];
        data[pnt::control_order_moved] = static_cast<std::uint16_t>(picked);
        data[pnt::control_order_target] = static_cast<std::uint16_t>(picked == 0 ? 0 : std::max(picked + steps, 0));
    });
}

Form control_order_form() {
    const DialogRequest picked = order(ControlOrderRequest::entry_picked);
    const Group entries{.rows = {list(EditingText::tab_order, pnt::control_order_target, pnt::control_order_list,
                                      {.lines = 18, .characters = 52})
                                     .on_change({picked})
                                     .on_activate({picked})
                                     .beside({{EditingText::move_up, {move_by(-1)}},
                                              {EditingText::move_down, {move_by(2)}},
                                              {EditingText::ungroup,
                                               {order(ControlOrderRequest::ungroup)},
                                               is(pnt::current_kind, ObjectKind::control_group)}}),
                                 note(EditingText::control_order_note)}};
    return {.title = EditingText::control_order,
            .pages = {{.groups = {entries}}},
            .opening = {order(ControlOrderRequest::open)},
            .cancel = {order(ControlOrderRequest::close)},
            .help = {order(ControlOrderRequest::help)},
            .modality = Modality::modeless,
            .own_window = pnt::control_order_window};
}

}  // namespace

ControlOrderScreen::ControlOrderScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    const auto show = [this] {
        BoundDialog& dialog = slot_.build(control_order_form());
        // Beside the workspace rather than over the window whose controls it lists, unless the painter puts it
        // where it stood last.
        if (const QWidget* const main = dialog.parentWidget()) {
            fit_to_screen(dialog);
            const QRect area = main->window()->geometry();
            dialog.move(std::max(area.left(), area.right() - dialog.width() - 24), area.top() + 120);
        }
        dialog.present();
    };
    screens.actions.offer(Item::control_order, [show] {
        show();
        return Reply::none;
    });
    screens.procedures.add(procedure::show_reorder, show);
    // The painter fills the list itself; the window has nothing to catch up with.
    screens.procedures.add(procedure::init_reorder, [] {});
    // What is current changed on the surface or through a menu, which may offer or take away Ungroup.
    screens.procedures.add(procedure::update_reorder, [this] {
        if (slot_.dialog() && slot_.dialog()->isVisible()) slot_.dialog()->follow_rules();
    });
}

}  // namespace qv::desktop
