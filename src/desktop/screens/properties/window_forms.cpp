/*
 * Describes the property dialogs of windows, dialog boxes and message boxes as forms of pages,
 * groups and rows bound to the painter's data block. Small helpers make the rows and pages that
 * more than one form needs. Conditions on other fields decide which rows and options can be used,
 * such as the sizes of a window or the default button of a message box. The three public functions
 * return the finished forms and show nothing themselves.
 */
#include "desktop/screens/properties/form_parts.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/painter/data/window_properties.h"

namespace qv::desktop {
namespace {

// The list of parents is the same for the three kinds, but the tip is a shared sentence with the
// caller's own words set into it.
Row parent_row(const Words& tip) {
    return drop_down(PropertyText::parent, pnt::parent_name, pnt::parent_list)
        .tip(Words(PropertyText::parent_tip, {tip}));
}

// Used by windows and dialog boxes alike, so a change here shows in both, and both edit the same
// window_option and has_double_byte_status fields.
Page window_advanced_page() {
    return advanced_page(
        {run_time_option(PropertyText::first_option, pnt::window_option, PropertyText::window_option_tip),
         check(PropertyText::status_line_for_double_byte_input, pnt::has_double_byte_status)});
}

// The checks are independent of one another: the form lets a menu bar be ticked without a title
// bar, for instance.
Group window_frame() {
    return {
        PropertyText::frame,
        {check(PropertyText::title_bar, pnt::has_title_bar), check(PropertyText::sizing_border, pnt::has_size_border),
         check(PropertyText::system_menu, pnt::has_system_menu), check(PropertyText::thin_border, pnt::has_thin_border),
         check(PropertyText::minimise_button, pnt::has_minimise_button),
         check(PropertyText::menu_bar, pnt::has_menu_bar),
         check(PropertyText::maximise_button, pnt::has_maximise_button),
         check(PropertyText::vertical_scroll_bar, pnt::has_vertical_scroll_bar),
         check(PropertyText::in_the_task_list, pnt::in_task_list),
         check(PropertyText::horizontal_scroll_bar, pnt::has_horizontal_scroll_bar)},
        2};
}

Page window_placement() {
    // Width and height matter to two options, so either one is enough to open the fields for
    // typing; with both off they are disabled. Both fields take 0 to 9999.
    const Condition sized = is_on(pnt::window_scrolls) || is_on(pnt::has_second_size);
    return {PropertyText::placement,
            {{PropertyText::with_a_parent,
              {check(PropertyText::keep_it_inside_its_parent, pnt::clipped_by_parent),
               check(PropertyText::move_it_with_its_parent, pnt::moves_with_parent)}},
             {PropertyText::size_at_run_time,
              {check(PropertyText::scroll_over_the_painted_area, pnt::window_scrolls)
                   .tip(PropertyText::scroll_over_painted_area_tip),
               check(PropertyText::keep_a_second_size, pnt::has_second_size).tip(PropertyText::second_size_tip),
               number(PropertyText::width, pnt::window_width, 0, 9999).enabled_if(sized),
               number(PropertyText::height, pnt::window_height, 0, 9999).enabled_if(sized),
               note(PropertyText::quarter_pixel_note)}}}};
}

// A set added here must also be sorted into one or two in default_buttons() if it has fewer than
// three buttons, or a third default button will be offered for it.
std::vector<Option> button_sets() {
    using enum MessageButtons;
    return {{PropertyText::ok, ok},
            {PropertyText::ok_cancel, ok_cancel},
            {PropertyText::retry_cancel, retry_cancel},
            {PropertyText::abort_retry_ignore, abort_retry_ignore},
            {PropertyText::yes_no, yes_no},
            {PropertyText::yes_no_cancel, yes_no_cancel},
            {PropertyText::close, close},
            {PropertyText::enter, enter},
            {PropertyText::enter_cancel, enter_cancel}};
}

// Offers only those default buttons that the chosen set has. The conditions read message_buttons,
// so the offer depends on the choice made in the row above it.
std::vector<Option> default_buttons() {
    using enum MessageButtons;
    const auto set = [](MessageButtons buttons) { return is(pnt::message_buttons, buttons); };
    const Condition one = set(ok) || set(close) || set(enter);
    // Sets of three are not named: abort_retry_ignore and yes_no_cancel are what remains when
    // neither one nor two holds.
    const Condition two = set(ok_cancel) || set(retry_cancel) || set(yes_no) || set(enter_cancel);
    // The values are multiples of default_button_step: 0, one step, two steps. For close only the
    // first is offered, for ok_cancel the first two, and for yes_no_cancel all three. The first
    // has no condition, so the choice is never empty.
    return {{PropertyText::first, 0},
            {PropertyText::second, pnt::default_button_step, !one},
            {PropertyText::third, 2 * pnt::default_button_step, !one && !two}};
}

}  // namespace

// The general page joins the identity rows and the frame; placement and the advanced options have
// pages of their own. The icon can be left out, by the entry labelled none.
Form window_form() {
    const Group identity{PropertyText::window,
                         {name_row(), text(PropertyText::title, pnt::object_title),
                          text(PropertyText::second_name, pnt::second_name).tip(PropertyText::second_name_tip),
                          parent_row(PropertyText::window_parent_tip),
                          drop_down(PropertyText::icon, pnt::icon_name, pnt::icon_list,
                                    {.pictures = ResourceKind::icon, .none = BinderText::none})
                              .tip(PropertyText::icon_tip)}};
    return property_form(
        PropertyText::window, HelpRequest::window,
        {{PropertyText::general, {identity, window_frame()}}, window_placement(), window_advanced_page()});
}

// Title bar and system menu are bound to fields of the dialog box's own, not to those in
// window_frame(), so the two groups can't be merged. The advanced page, by contrast, is the one
// windows use.
Form dialog_box_form() {
    using enum pnt::DialogModality;
    const Group identity{PropertyText::dialog_box_group,
                         {name_row(), text(PropertyText::title, pnt::object_title),
                          parent_row(PropertyText::current_window_parent_tip)}};
    // The three answers exclude one another and are kept in one field, dialog_modality, which is
    // why they are radio buttons and not checks.
    const Group modality{PropertyText::while_it_is_open,
                         {radio_buttons({}, pnt::dialog_modality,
                                        {{PropertyText::other_windows_can_be_used, modeless},
                                         {PropertyText::the_application_waits, application},
                                         {PropertyText::the_whole_system_waits, system}})}};
    const Group frame{.title = PropertyText::frame,
                      .rows = {check(PropertyText::title_bar, pnt::dialog_has_title_bar),
                               check(PropertyText::system_menu, pnt::dialog_has_system_menu),
                               check(PropertyText::placed_relative_to_its_parent, pnt::placed_from_parent)},
                      .beside = true};
    return property_form(PropertyText::dialog_box_form, HelpRequest::dialog_box,
                         {{PropertyText::general, {identity, modality, frame}}, window_advanced_page()});
}

// The title is bound to message_title, where the other two forms use object_title, and the message
// itself is edited in control_text.
Form message_box_form() {
    using enum MessageIcon;
    const Group words{
        PropertyText::message_box_group,
        {name_row(), parent_row(PropertyText::current_window_parent_tip), text(PropertyText::title, pnt::message_title),
         paragraph(PropertyText::message, pnt::control_text)}};
    const Group look{PropertyText::appearance,
                     {choice(PropertyText::icon, pnt::message_icon,
                             {{PropertyText::none, none},
                              {PropertyText::question, question},
                              {PropertyText::warning, warning},
                              {PropertyText::information, information},
                              {PropertyText::error, error}}),
                      choice(PropertyText::buttons, pnt::message_buttons, button_sets()),
                      choice(PropertyText::default_button, pnt::message_default_button, default_buttons())}};
    // property_form() supplies what the property dialogs have in common, and the parts peculiar to
    // a message box are set on the result before it is returned.
    Form form = property_form(PropertyText::message_box_form, HelpRequest::message_box,
                              {{PropertyText::general, {words, look}},
                               advanced_page({run_time_option(PropertyText::first_option, pnt::message_option,
                                                              PropertyText::message_box_option_tip)})});
    // The request behind this button is made from a field, message_test_wanted, and not from a
    // command as elsewhere.
    form.buttons = {{PropertyText::try_it, {ask(pnt::message_test_wanted)}}};
    form.own_window = pnt::message_box_dialog;
    return form;
}

}  // namespace qv::desktop
