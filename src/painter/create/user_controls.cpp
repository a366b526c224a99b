#include "painter/create/user_controls.h"

#include "interfaces/ccp_parm_block.h"
#include "interfaces/painter/data/selection.h"
#include "interfaces/painter/data/user_controls.h"
#include "interfaces/progocx_parm_block.h"

namespace qv::painter {

std::optional<Target> UserControls::make(GuiHandle window) {
    const std::uint32_t control_class =
        std::max(screens_[pnt::palette_class].value(), number_of(ControlClass::user_control));
    screens_[pnt::user_control_class] = control_class;
    const bool activex = std::exchange(screens_[pnt::palette_request], 0) == pnt::insert_activex_request;
    if (!has_suitable_field()) {
        messages_.warn(Message::no_field_for_user_control);
        return std::nullopt;
    }
    activex_class_ = activex ? std::string(screens_[pnt::chosen_activex_class].view()) : std::string();
    if (activex) {
        screens_[pnt::activex_class] = activex_class_;
        screens_[pnt::is_activex] = 1;
    }

    const auto made =
        new_objects_.make_control(ObjectKind::user_control, window, static_cast<std::uint8_t>(control_class));
    if (!editor_.check(made)) return std::nullopt;
    return Target{ObjectKind::group_box, made->handle, window};
}

bool UserControls::furnish(const Target& control) {
    if (!activex_class_.empty()) {
        screens_[pnt::user_control_description] = labels_[Label::activex_description];
        if (activex_.create(control.window, control.handle, activex_class_)) return true;
        messages_.warn(Message::activex_not_created, {activex_class_});
        return false;
    }
    const std::uint32_t control_class = screens_[pnt::user_control_class];
    screens_[pnt::user_control_description] = labels_.class_name(control_class);
    if (ControlClass{control_class} != ControlClass::user_control) return add_sample(control.handle, control_class);
    gui_.windows.set_style(control.handle, {WindowStyle::border, WindowStyle::clipped});
    return true;
}

void UserControls::offer_activex(GuiHandle window) {
    ProgocxParmBlock request{.function = OcxFunction::insert_dialog, .control = window};
    editor_.deselect();
    if (siblings_.call("PROGOCX", {bytes_of(request)}) && request.status == 0) {
        screens_[pnt::selection_state] = pnt::SelectionState::activex;
        screens_.run(procedure::update_status_line);
    }
    editor_.reselect();
}

bool UserControls::has_suitable_field() {
    constexpr std::uint16_t reference_size = 4;
    return std::ranges::any_of(database_.fields.all().value_or({}), [](const MasterField& field) {
        return field.record.type == FieldType::object_reference && field.record.size == reference_size;
    });
}

bool UserControls::add_sample(GuiHandle control, std::uint32_t control_class) {
    FemGeometry& geometry = editor_.block().geometry;
    CcpParmBlock sample{.window = control,
                        .type = ControlClass{control_class},
                        .x = geometry.x.value(),
                        .y = geometry.y.value(),
                        .width = geometry.width.value(),
                        .height = geometry.height.value()};
    if (!siblings_.call("ccpainter", {bytes_of(sample)})) return false;
    if (sample.result != 0) {
        messages_.warn(Message{sample.result});
        return false;
    }

    // A status bar and a tool bar choose their own place.
    const auto word = [](std::int32_t value) { return static_cast<std::int16_t>(value); };
    geometry = {word(sample.x), word(sample.y), word(sample.width), word(sample.height)};
    return true;
}

}  // namespace qv::painter
