/*
 * Builds the dialogs for the screenset's properties and for the mouse buttons. Both talk to the
 * painter through the command screenset_properties, and a reason field says which step is meant.
 * The properties dialog has separate steps for opening and closing, while the mouse dialog uses
 * mouse_page throughout and marks OK with further fields.
 */
#include "desktop/screens/properties/screenset_properties_screen.h"

#include "desktop/screens/binder/rows.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/painter/data/mouse_buttons.h"
#include "interfaces/painter/data/screenset.h"

namespace qv::desktop {
namespace {

// The command and its reason are put together here so that no step is sent without one.
DialogRequest properties_step(ScreensetPropertiesReason reason) {
    return ask(Command::screenset_properties).with(pnt::screenset_properties_reason, reason);
}

Form screenset_properties_form() {
    const Group identity{.title = PropertyText::identity,
                         .rows = {text(PropertyText::identifier, pnt::screenset_id).tip(PropertyText::identifier_tip),
                                  text(PropertyText::prefix_of_embedded_objects_files, pnt::ole_prefix),
                                  text(PropertyText::emulation, pnt::emulation)}};
    // The three symbols are edited as text, like the rows above them, and the form itself sets no
    // rule on what is typed.
    const Group symbols{.title = PropertyText::symbols_in_numbers,
                        .rows = {text(PropertyText::currency_sign, pnt::currency_sign),
                                 text(PropertyText::decimal_point, pnt::decimal_point),
                                 text(PropertyText::thousands_separator, pnt::thousands_separator)},
                        .beside = true};
    const Group double_byte{
        .title = PropertyText::double_byte_text,
        .rows = {text(PropertyText::shift_characters, pnt::shift_option).tip(PropertyText::shift_characters_tip)}};
    const Group copybook{
        .title = PropertyText::data_block_copybook,
        .rows = {check(PropertyText::level_88_names_for_flags, pnt::level_88_flags),
                 check(PropertyText::ansi_constants, pnt::ansi_constants),
                 check(PropertyText::indexed_by_clauses_for_tables, pnt::indexed_by_clauses),
                 check(PropertyText::field_names_begin_with_the_identifier, pnt::prefix_fields_by_id)}};
    const Group advanced{.title = PropertyText::advanced,
                         .rows = {check(PropertyText::fifth_copybook_option, pnt::screenset_copybook_option)}};
    // OK and cancel both ask the step close. The difference is dialog_ok, which goes with OK
    // alone, so whatever handles the step has to look at that field as well as the reason.
    return {.title = PropertyText::screenset_properties,
            .pages = {{PropertyText::general, {identity, symbols, double_byte}},
                      {PropertyText::copybook, {copybook, advanced}}},
            .opening = {properties_step(ScreensetPropertiesReason::open)},
            .ok = Requests{properties_step(ScreensetPropertiesReason::close).with(pnt::dialog_ok)},
            .cancel = {properties_step(ScreensetPropertiesReason::close)}};
}

// Offers four fixed schemes and a fifth in which the person chooses an action for each button.
Form mouse_buttons_form() {
    const DialogRequest step = properties_step(ScreensetPropertiesReason::mouse_page);
    // The choices are themselves text fields of the data block, so the wording offered comes from
    // there and not from the property texts.
    const std::vector<TextField> actions{pnt::select_action_text, pnt::move_action_text, pnt::size_action_text,
                                         pnt::no_action_text};
    // The three button rows stay visible under a fixed scheme but can be changed only under
    // user_defined.
    const Condition own_choice = is(pnt::mouse_scheme, pnt::MouseScheme::user_defined);
    const auto button = [&](const Words& label, std::size_t index) {
        // The actions lie one after another in the data block, 12 characters apart: left at 0,
        // middle at 12 and right at 24 from the start of mouse_button_actions. The rows below rely
        // on that order.
        constexpr std::size_t width = 12;
        // The offset is a template argument and must be known at compile time, so the three fields
        // are spelled out and the index picks one at run time. An index above 2 makes at() throw.
        const std::array<TextField, 3> fields{Field<Text<width>, pnt::mouse_button_actions.offset>{},
                                              Field<Text<width>, pnt::mouse_button_actions.offset + width>{},
                                              Field<Text<width>, pnt::mouse_button_actions.offset + 2 * width>{}};
        return text_choice(label, fields.at(index), actions).enabled_if(own_choice);
    };
    const Group scheme{.title = PropertyText::buttons,
                       .rows = {radio_buttons(
                           PropertyText::scheme, pnt::mouse_scheme,
                           {{PropertyText::left_moves_right_sizes, pnt::MouseScheme::move_and_size},
                            {PropertyText::left_selects_right_moves, pnt::MouseScheme::select_and_move},
                            {PropertyText::left_selects_middle_moves_right_sizes, pnt::MouseScheme::select_move_size},
                            {PropertyText::left_moves_the_others_do_nothing, pnt::MouseScheme::move_only},
                            {PropertyText::each_button_as_chosen_below, pnt::MouseScheme::user_defined}})}};
    const Group own{.title = PropertyText::chosen_buttons,
                    .rows = {button(PropertyText::left_button, 0), button(PropertyText::middle_button, 1),
                             button(PropertyText::right_button, 2)}};
    // Opening and OK share the step mouse_page. OK adds mouse_page_confirmed and dialog_ok, and
    // cancelling has no request here.
    return {.title = PropertyText::mouse_buttons,
            .pages = {{.groups = {scheme, own}}},
            .opening = {step},
            .ok = Requests{step.with(pnt::mouse_page_confirmed).with(pnt::dialog_ok)}};
}

}  // namespace

// The form is built again whenever the item is chosen, so its opening step is part of each new
// dialog. The handler holds this and needs the screen to stay alive.
ScreensetPropertiesScreen::ScreensetPropertiesScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    screens.actions.offer(Item::screenset_properties, [this] {
        slot_.build(screenset_properties_form()).present();
        return Reply::none;
    });
}

// Kept as a screen with a slot of its own, so the two dialogs don't share one although they share
// a command.
MouseButtonsScreen::MouseButtonsScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    screens.actions.offer(Item::mouse_buttons, [this] {
        slot_.build(mouse_buttons_form()).present();
        return Reply::none;
    });
}

}  // namespace qv::desktop
