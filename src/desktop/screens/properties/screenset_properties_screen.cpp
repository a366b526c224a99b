#include "desktop/screens/properties/screenset_properties_screen.h"

#include "desktop/screens/binder/rows.h"
#include "interfaces/painter/data/mouse_buttons.h"
#include "interfaces/painter/data/screenset.h"

namespace qv::desktop {
namespace {

DialogRequest properties_step(ScreensetPropertiesReason reason) {
    return ask(Command::screenset_properties).with(pnt::screenset_properties_reason, reason);
}

Form screenset_properties_form() {
    const Group identity{
        .title = "Identity",
        .rows = {text("Identifier", pnt::screenset_id)
                     .tip("Up to eight letters and digits. It names the text resource file, and may prefix the "
                          "data block's field names."),
                 text("Prefix of embedded objects' files", pnt::ole_prefix), text("Emulation", pnt::emulation)}};
    const Group symbols{.title = "Symbols in numbers",
                        .rows = {text("Currency sign", pnt::currency_sign), text("Decimal point", pnt::decimal_point),
                                 text("Thousands separator", pnt::thousands_separator)},
                        .beside = true};
    const Group double_byte{
        .title = "Double-byte text",
        .rows = {text("Shift characters", pnt::shift_option)
                     .tip("NOSOSI drops them, SOSICHAR keeps them as characters, SOSISPACE turns them into spaces. "
                          "Another text keeps the choice that is stored.")}};
    const Group copybook{
        .title = "Data block copybook",
        .rows = {check("Level-88 names for flags", pnt::level_88_flags), check("ANSI constants", pnt::ansi_constants),
                 check("INDEXED BY clauses for tables", pnt::indexed_by_clauses),
                 check("Field names begin with the identifier", pnt::prefix_fields_by_id)}};
    const Group advanced{.title = "Advanced", .rows = {check("Copybook option 5", pnt::screenset_copybook_option)}};
    return {.title = "Screenset Properties",
            .pages = {{"General", {identity, symbols, double_byte}}, {"Copybook", {copybook, advanced}}},
            .opening = {properties_step(ScreensetPropertiesReason::open)},
            .ok = Requests{properties_step(ScreensetPropertiesReason::close).with(pnt::dialog_ok)},
            .cancel = {properties_step(ScreensetPropertiesReason::close)}};
}

Form mouse_buttons_form() {
    const DialogRequest step = properties_step(ScreensetPropertiesReason::mouse_page);
    const std::vector<TextField> actions{pnt::select_action_text, pnt::move_action_text, pnt::size_action_text,
                                         pnt::no_action_text};
    const Condition own_choice = is(pnt::mouse_scheme, pnt::MouseScheme::user_defined);
    const auto button = [&](const QString& label, std::size_t index) {
        constexpr std::size_t width = 12;
        const std::array<TextField, 3> fields{Field<Text<width>, pnt::mouse_button_actions.offset>{},
                                              Field<Text<width>, pnt::mouse_button_actions.offset + width>{},
                                              Field<Text<width>, pnt::mouse_button_actions.offset + 2 * width>{}};
        return text_choice(label, fields.at(index), actions).enabled_if(own_choice);
    };
    const Group scheme{
        .title = "Buttons",
        .rows = {radio_buttons("Scheme", pnt::mouse_scheme,
                               {{"Left moves, right sizes", pnt::MouseScheme::move_and_size},
                                {"Left selects, right moves", pnt::MouseScheme::select_and_move},
                                {"Left selects, middle moves, right sizes", pnt::MouseScheme::select_move_size},
                                {"Left moves, the others do nothing", pnt::MouseScheme::move_only},
                                {"Each button as chosen below", pnt::MouseScheme::user_defined}})}};
    const Group own{.title = "Chosen buttons",
                    .rows = {button("Left button", 0), button("Middle button", 1), button("Right button", 2)}};
    return {.title = "Mouse Buttons",
            .pages = {{.groups = {scheme, own}}},
            .opening = {step},
            .ok = Requests{step.with(pnt::mouse_page_confirmed).with(pnt::dialog_ok)}};
}

}  // namespace

ScreensetPropertiesScreen::ScreensetPropertiesScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    screens.actions.offer(Item::screenset_properties, [this] {
        slot_.build(screenset_properties_form()).present();
        return Reply::none;
    });
}

MouseButtonsScreen::MouseButtonsScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    screens.actions.offer(Item::mouse_buttons, [this] {
        slot_.build(mouse_buttons_form()).present();
        return Reply::none;
    });
}

}  // namespace qv::desktop
