/*
 * Makes a user control in two steps that share state: make settles the class, creates the empty
 * control and remembers the ActiveX class, and furnish later fills that control from what make
 * left in activex_class_ and user_control_class. An ActiveX control is filled by activex_, another
 * special class by the sibling program ccpainter, and a plain user control just gets its window
 * style. offer_activex stands apart and asks PROGOCX for its insert dialog.
 */
#include "painter/create/user_controls.h"

#include "interfaces/ccp_parm_block.h"
#include "interfaces/painter/data/selection.h"
#include "interfaces/painter/data/user_controls.h"
#include "interfaces/progocx_parm_block.h"

namespace qv::painter {

std::optional<Target> UserControls::make(GuiHandle window) {
    const std::uint32_t control_class =
        std::max(clients_.screens[pnt::palette_class].value(), number_of(ControlClass::user_control));
    clients_.screens[pnt::user_control_class] = control_class;
    // Reading the request also resets it to 0, even if a check below fails, so it counts for one
    // attempt only.
    const bool activex = std::exchange(clients_.screens[pnt::palette_request], 0) == pnt::insert_activex_request;
    if (!has_suitable_field()) {
        messaging_.messages.warn(Message::no_field_for_user_control);
        return std::nullopt;
    }
    activex_class_ = activex ? std::string(clients_.screens[pnt::chosen_activex_class].view()) : std::string();
    if (activex) {
        clients_.screens[pnt::activex_class] = activex_class_;
        clients_.screens[pnt::is_activex] = 1;
    }

    const auto made =
        new_objects_.make_control(ObjectKind::user_control, window, static_cast<std::uint8_t>(control_class));
    if (!clients_.editor.check(made)) return std::nullopt;
    // Created as a user control, but handed on as a group box, the kind under which the painter
    // selects it.
    return Target{ObjectKind::group_box, made->handle, window};
}

bool UserControls::furnish(const Target& control) {
    if (!activex_class_.empty()) {
        clients_.screens[pnt::user_control_description] = messaging_.labels[Label::activex_description];
        if (activex_.create(control.window, control.handle, activex_class_)) return true;
        messaging_.messages.warn(Message::activex_not_created, {activex_class_});
        return false;
    }
    const std::uint32_t control_class = clients_.screens[pnt::user_control_class];
    clients_.screens[pnt::user_control_description] = messaging_.labels.class_name(control_class);
    if (ControlClass{control_class} != ControlClass::user_control) return add_sample(control.handle, control_class);
    clients_.gui.windows.set_style(control.handle, {WindowStyle::border, WindowStyle::clipped});
    return true;
}

void UserControls::offer_activex(GuiHandle window) {
    ProgocxParmBlock request{.function = OcxFunction::insert_dialog, .control = window};
    // The selection is dropped while the other program works and restored on either outcome.
    clients_.editor.deselect();
    // The dialog typed so far is stored first, as it is before anything else works on the screenset.
    editors_.tell_dialog_editor(ToolCommand::flush);
    if (siblings_.call("PROGOCX", {bytes_of(request)}) && request.status == 0) {
        clients_.screens[pnt::selection_state] = pnt::SelectionState::activex;
        clients_.screens.run(procedure::update_status_line);
    }
    clients_.editor.reselect();
}

bool UserControls::has_suitable_field() {
    constexpr std::uint16_t reference_size = 4;
    // A field list that cannot be read counts as empty, so make then gives the same warning as for
    // a missing field.
    return std::ranges::any_of(clients_.database.fields.all().value_or({}), [](const MasterField& field) {
        return field.record.type == FieldType::object_reference && field.record.size == reference_size;
    });
}

bool UserControls::add_sample(GuiHandle control, std::uint32_t control_class) {
    const FemGeometry& geometry = clients_.editor.geometry();
    // The block goes both ways: it carries the current geometry to ccpainter, and the result and
    // the final rectangle are read from it afterwards.
    CcpParmBlock sample{.window = control,
                        .type = ControlClass{control_class},
                        .x = geometry.x.value(),
                        .y = geometry.y.value(),
                        .width = geometry.width.value(),
                        .height = geometry.height.value()};
    if (!siblings_.call("ccpainter", {bytes_of(sample)})) return false;
    if (sample.result != 0) {
        // A nonzero result is itself the number of the message to show.
        messaging_.messages.warn(Message{sample.result});
        return false;
    }

    // A status bar and a tool bar choose their own place.
    const auto word = [](std::int32_t value) { return static_cast<std::int16_t>(value); };
    clients_.editor.set_geometry({word(sample.x), word(sample.y), word(sample.width), word(sample.height)});
    return true;
}

}  // namespace qv::painter
