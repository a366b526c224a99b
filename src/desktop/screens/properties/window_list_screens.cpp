/*
 * Builds the list of windows, which can stay open during other work, and the dialog that chooses
 * the first window. In the list, picking a line, changing the view and pressing a button all ask
 * the command object_list with a reason, and listed_state decides which buttons can be used. The
 * painter can also open or refresh the list through procedures. The first window dialog follows
 * the plain pattern of opening, OK and cancel.
 */
#include "desktop/screens/properties/window_list_screens.h"

#include "desktop/screens/binder/list_rows.h"
#include "desktop/screens/binder/rows.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/painter/data/object_list.h"
#include "interfaces/painter/data/properties.h"
#include "interfaces/painter/data/requests.h"

namespace qv::desktop {
namespace {

using pnt::ListedState;

// The reason is what tells the steps apart, since the command is the same for all of them.
DialogRequest list_step(ObjectListReason reason) {
    return ask(Command::object_list).with(pnt::object_list_reason, reason);
}

Form object_list_form() {
    // Go to, properties and delete need a selected line. Show needs a hidden window and hide a
    // shown one, so those two are never enabled together, and with nothing selected all five are
    // off.
    const Condition any = !is(pnt::listed_state, ListedState::nothing_selected);
    const ListLook look{.columns = true, .lines = 16, .characters = 40};
    // Picking a line and activating it are different steps: the first reports the line, the second
    // makes its window current, as the go to button does. A change of view asks for a redraw.
    const Group windows{.rows = {list(PropertyText::windows, pnt::listed_line, pnt::window_list, look)
                                     .on_change({list_step(ObjectListReason::line_picked)})
                                     .on_activate({list_step(ObjectListReason::make_current)}),
                                 radio_buttons(PropertyText::view, pnt::list_view,
                                               {{PropertyText::by_name, pnt::ListView::flat},
                                                {PropertyText::under_their_parents, pnt::ListView::tree},
                                                {PropertyText::top_level_only, pnt::ListView::top_level}},
                                               Qt::Horizontal)
                                     .on_change({list_step(ObjectListReason::redraw)})}};
    // There is no OK request, because the buttons act at once; closing the dialog goes through
    // cancel. It is modeless, so the windows it lists can change while it is open.
    return {.title = PropertyText::windows,
            .pages = {{.groups = {windows}}},
            .opening = {list_step(ObjectListReason::open)},
            .cancel = {list_step(ObjectListReason::close)},
            .help = {list_step(ObjectListReason::help)},
            .buttons =
                {{PropertyText::go_to, {list_step(ObjectListReason::make_current)}, any},
                 {PropertyText::show, {list_step(ObjectListReason::show)}, is(pnt::listed_state, ListedState::hidden)},
                 {PropertyText::hide, {list_step(ObjectListReason::hide)}, is(pnt::listed_state, ListedState::shown)},
                 {PropertyText::properties, {list_step(ObjectListReason::properties)}, any},
                 {PropertyText::delete_label, {list_step(ObjectListReason::delete_window)}, any}},
            .modality = Modality::modeless,
            .own_window = pnt::object_list_frame};
}

Form first_window_form() {
    const DialogRequest step = ask(Command::first_window);
    const Group windows{.rows = {list(PropertyText::windows_and_dialog_boxes, pnt::first_window_line,
                                      pnt::first_window_list, {.lines = 12, .characters = 34}),
                                 note(PropertyText::first_window_note)}};
    // OK and cancel both ask with the reason close, and dialog_ok marks the one that confirms the
    // choice.
    return {.title = PropertyText::first_window,
            .pages = {{.groups = {windows}}},
            .opening = {step.with(pnt::first_window_reason, FirstWindowReason::open)},
            .ok = Requests{step.with(pnt::first_window_reason, FirstWindowReason::close).with(pnt::dialog_ok)},
            .cancel = {step.with(pnt::first_window_reason, FirstWindowReason::close)},
            .help = {ask(Command::help_on_dialog).with(pnt::help_on, HelpRequest::window)}};
}

}  // namespace

ObjectListScreen::ObjectListScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    const auto show = [this] {
        // An open list is brought to the front and not built again, so it isn't replaced under the
        // person's hands. A dialog that exists but is hidden is built anew.
        if (BoundDialog* const open = slot_.dialog(); open && open->isVisible()) {
            open->raise();
            open->activateWindow();
        } else {
            slot_.build(object_list_form()).present();
        }
    };
    // The menu item and the procedure share show, but the item must also return a reply. show is
    // captured by copy, as the local ends with the constructor.
    screens.actions.offer(Item::object_list, [show] {
        show();
        return Reply::none;
    });
    screens.procedures.add(procedure::show_window_list, show);
    screens.procedures.add(procedure::follow_window_list, [this] {
        // With no visible list there is nothing to refresh; the next opening builds a new form and
        // asks its opening step.
        if (slot_.dialog() && slot_.dialog()->isVisible()) slot_.dialog()->reload();
    });
}

// Unlike the list of windows, this dialog is built at each choice of its item, without looking for
// one already open.
FirstWindowScreen::FirstWindowScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    screens.actions.offer(Item::first_window, [this] {
        slot_.build(first_window_form()).present();
        return Reply::none;
    });
}

}  // namespace qv::desktop
