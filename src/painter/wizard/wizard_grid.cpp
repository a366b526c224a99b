/*
 * Makes the window's first stored control current and creates the grid inside it, then hands over
 * the columns. Each step needs the one before; a step that fails ends the work quietly.
 */
#include "painter/wizard/wizard_grid.h"

#include "database/client/control_client.h"
#include "interfaces/painter/data/user_controls.h"

namespace qv::painter {

void WizardGrid::add(const CurrentWindow& window, std::size_t column_count, ConstBytes columns) {
    clients_.screens[pnt::activex_class] = data_grid_class;
    if (!clients_.database.windows.select(window.record)) return;
    const auto stored = ControlClient(clients_.database.program).next(0, ControlKind::user_control);
    if (!stored) return;
    // It becomes the current object, as a control that is picked does.
    if (!selection_.controls.select_by_record(stored->slot, window.handle) ||
        selection_.current.handle == GuiHandle::none)
        return;
    if (!activex_.create_for_wizard(window.handle, selection_.current.handle, data_grid_class)) return;
    // The count is cut before it is narrowed: 300 columns are defined as 255.
    activex_.define_grid_columns(static_cast<unsigned>(std::min<std::size_t>(column_count, 255)), columns);
}

}  // namespace qv::painter
