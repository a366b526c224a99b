/*
 * Runs a verb of the current ActiveX control, hands its class to the clipboard program, or pops up
 * its verb menu. Each path starts in `current_class`, which reads the control back from the form
 * editor and yields a class only for an ActiveX control. The verb and clipboard paths deselect
 * first and reselect at the end, whatever the read gave.
 */
#include "painter/create/activex_verbs.h"

#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/user_controls.h"
#include "interfaces/progocx_parm_block.h"
#include "painter/properties/sheets/user_control_sheet.h"

namespace qv::painter {

// A class comes back only if the read succeeds, the current object is a user control and its text
// names a class. On the early returns the painter's block keeps the values it had.
std::optional<std::string> ActivexVerbs::current_class(bool with_saved_data) {
    // The verb may change what the control holds; what the screenset has is read again afterwards.
    const auto read = clients_.editor.read_group_box(current_.handle, current_.window.handle,
                                                     with_saved_data ? SavedData::closed_unread : SavedData::left);
    if (!read || !current_.is_user_control()) return std::nullopt;

    const UserControlText parts = UserControlText::parse(read->text.view());
    if (parts.activex_class.empty()) return std::nullopt;
    clients_.screens[pnt::activex_class] = parts.activex_class;
    clients_.screens[pnt::is_activex] = 1;
    return parts.activex_class;
}

void ActivexVerbs::run_verb() {
    clients_.editor.deselect();
    // The verb may change the control under the dialog that is being written for it.
    editors_.close_dialog_editor();
    const auto class_name = current_class(true);
    if (class_name) {
        // The handle is taken once, so the verb, the tracking and the save all concern the same
        // control.
        const GuiHandle control = current_.handle;
        ProgocxParmBlock verb{.function = OcxFunction::do_verb,
                              .control = control,
                              .command = clients_.screens[pnt::chosen_verb].value()};
        siblings_.call("PROGOCX", {bytes_of(verb)});
        // Tracking does not depend on the size: if `measure` gives 0, `save_data` stores nothing
        // now, but the control is still among those stored before each save.
        activex_.keep_track(control, current_.window.handle);
        // A verb changes what the control holds, never its text: that names the program as well as the class.
        activex_.save_data(current_.window.handle, control, {}, activex_.measure(control));
    }
    clients_.editor.reselect();
}

void ActivexVerbs::pass_to_clipboard() {
    clients_.editor.deselect();
    editors_.close_dialog_editor();
    if (const auto class_name = current_class(false)) {
        Native<GuiHandle> main_window = clients_.screens[pnt::main_window].value();
        Text<256> identifier = Text<80>(*class_name).padded();
        siblings_.call("axclip", {bytes_of(main_window), bytes_of(identifier)});
    }
    clients_.editor.reselect();
}

bool ActivexVerbs::show_verb_menu() {
    // The class is checked before the menu is built, so other objects cost no menu.
    if (!clients_.screens.started() || !current_class(false)) return false;
    clients_.screens.run(procedure::make_special_menu, ControlCode::build_menu);
    const GuiHandle menu = clients_.screens[pnt::special_menu].value();
    if (menu == GuiHandle::none || !add_verbs(menu)) return false;
    const GuiHandle window = current_.window.handle;
    const auto pointer = gui_.input.pointer_in(window);
    return pointer && gui_.menus.pop_up(menu, window, *pointer) == Lat2Status::ok;
}

bool ActivexVerbs::add_verbs(GuiHandle menu) {
    // The status starts as cancelled, so a request that nobody answers counts as a control without
    // verbs.
    ProgocxParmBlock request{
        .function = OcxFunction::verb_menu, .status = ocx_status::cancelled, .menu = menu, .control = current_.handle};
    programs_.call("PROGOCX", {bytes_of(request)});
    return request.status == ocx_status::done;
}

}  // namespace qv::painter
