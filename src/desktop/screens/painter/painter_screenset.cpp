/*
 * Puts the painter's screenset together and passes events through it. The constructor builds the
 * screens on one shared set of parts and opens the window; before each wait the actions and then
 * the screens catch up with the data block. A queued event goes to a screen that claims it, or
 * else into the event block for the program.
 */
#include "desktop/screens/painter/painter_screenset.h"

#include "desktop/screens/binder/bound_dialog.h"
#include "desktop/screens/editing/alignment_screens.h"
#include "desktop/screens/editing/control_order_screen.h"
#include "desktop/screens/main_window/bars.h"
#include "desktop/screens/main_window/context_menus.h"
#include "desktop/screens/main_window/first_steps.h"
#include "desktop/screens/main_window/keyboard_focus.h"
#include "desktop/screens/main_window/menu_bar.h"
#include "desktop/screens/main_window/message_boxes.h"
#include "desktop/screens/main_window/product_information.h"
#include "desktop/screens/main_window/status_line.h"
#include "desktop/screens/properties/font_screen.h"
#include "desktop/screens/properties/program_screens.h"
#include "desktop/screens/properties/property_screen.h"
#include "desktop/screens/properties/resource_files_screen.h"
#include "desktop/screens/properties/scaling_screen.h"
#include "desktop/screens/properties/screenset_properties_screen.h"
#include "desktop/screens/properties/window_list_screens.h"
#include "interfaces/painter/data/requests.h"
#include "interfaces/painter/data/selection.h"

namespace qv::desktop {

// The order of these calls is also the order in which `take` asks the screens and in which they
// are refreshed.
PainterScreenset::PainterScreenset(ScreensetRun& run, QtClassLibrary& classes) : shared_(run, classes) {
    add<MenuBar>();
    add<Bars>();
    add<ContextMenus>();
    add<StatusLine>();
    add<FirstSteps>();
    add<MessageBoxes>();
    add<ProductInformation>();
    add<PropertyScreen>();
    add<ResourceFilesScreen>();
    add<AlignmentScreens>();
    add<ControlOrderScreen>();
    add<ScreensetPropertiesScreen>();
    add<MouseButtonsScreen>();
    add<ScalingScreen>();
    add<ObjectListScreen>();
    add<FontScreen>();
    add<RunProgramScreen>();
    add<UserToolsScreen>();
    add<FirstWindowScreen>();
    add<KeyboardFocus>();

    run.procedures.add(procedure::set_group_mode_off, [this] { shared_.data[pnt::select_whole_groups] = false; });
    // Actions and screens are brought up to date before the window opens, so it first appears in
    // its proper state.
    shared_.actions.refresh();
    for (const auto& screen : screens_) screen->refresh();
    shared_.window.open();
}

void PainterScreenset::about_to_wait() {
    shared_.actions.refresh();
    for (const auto& screen : screens_) screen->refresh();
    shared_.window.follow_desktop_mode();
}

Reply PainterScreenset::take(const QueuedEvent& queued, PntEventBlock& event) {
    // A dialog's turn is run here and decides by its result whether the program gets control.
    if (const auto* const turn = std::any_cast<DialogTurn>(&queued.request)) {
        return (*turn)() ? Reply::to_program : Reply::none;
    }
    // The first screen that answers ends the search, even if its answer is `Reply::none`.
    for (const auto& screen : screens_) {
        if (const auto reply = screen->take(queued)) return *reply;
    }
    // A request that no screen claimed is dropped, as the event block has no place for it.
    if (queued.request.has_value()) return Reply::none;

    // To an open dialog, a return without a command or a recall means that it has been answered.
    if (shared_.actions.dialog_is_open()) {
        if (queued.record.type != EventType::window_state) return Reply::none;
        // Marks the return as a recall, so that the new window state is not taken for the dialog's
        // answer.
        shared_.data[pnt::recall] = true;
    }
    event.window = queued.window;
    event.object = queued.object;
    event.record = queued.record;
    return Reply::to_program;
}

void PainterScreenset::hand_over() {
    shared_.data[pnt::command] = Command::switch_editor;
}

}  // namespace qv::desktop
