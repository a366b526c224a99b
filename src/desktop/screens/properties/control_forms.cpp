/*
 * Describes the property forms of the controls as data: pages hold groups, groups hold rows, and a
 * row ties a caption to a field of the data block. Rows that several controls need are built by
 * the small helpers at the top or come from the shared form parts. Conditions on flags in the
 * block enable or show the rows that depend on them, and buttons ask the painter for something by
 * a `PropertyReason`.
 */
#include "desktop/screens/properties/form_parts.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/painter/data/control_properties.h"
#include "interfaces/painter/data/user_controls.h"

namespace qv::desktop {
namespace {

Row label_row() {
    return text(PropertyText::label, pnt::object_text).tip(PropertyText::label_tip);
}

// Shared by push buttons, radio buttons and check boxes, so a change here shows in all three
// forms.
Group button_options() {
    return {PropertyText::options,
            {enabled_row(), check(PropertyText::size_it_to_fit_its_label, pnt::sized_to_content)}};
}

// `index` does two jobs: it picks the list that the names are offered from, and it goes with the
// browse request so that the painter knows which bitmap is meant. It must match `name`; the third
// bitmap, for example, is `third_bitmap` with index 2.
Row button_bitmap(const Words& label, const TextField& name, std::size_t index) {
    return bitmap_row(label, name, {pnt::button_bitmap_lists, index},
                      ask(PropertyReason::browse_button_bitmap).with(pnt::browsed_button_bitmap, index));
}

}  // namespace

Form push_button_form() {
    // Used in both senses below: while the button shows bitmaps the group of bitmaps is enabled
    // and the label is not, and the other way round while it shows text.
    const Condition pictured = is_on(pnt::shows_bitmaps);
    // The choices write 0 or 1 into `shows_bitmaps`, the flag that `pictured` reads, so picking
    // one switches the rest of the form.
    const Group identity{PropertyText::push_button_group,
                         {name_row(),
                          radio_buttons(PropertyText::shows, pnt::shows_bitmaps,
                                        {{PropertyText::text, 0}, {PropertyText::bitmaps, 1}}, Qt::Horizontal),
                          label_row().enabled_if(!pictured)}};
    // The second and third rows have one tip in common, which explains both.
    const Group bitmaps{
        .title = PropertyText::bitmaps,
        .rows =
            {button_bitmap(PropertyText::first, pnt::first_bitmap, 0).tip(PropertyText::first_bitmap_tip),
             button_bitmap(PropertyText::second, pnt::second_bitmap, 1).tip(PropertyText::second_and_third_bitmap_tip),
             button_bitmap(PropertyText::third, pnt::third_bitmap, 2).tip(PropertyText::second_and_third_bitmap_tip)},
        .enabled = pictured};
    return with_font_tag(
        property_form(PropertyText::push_button_form, HelpRequest::push_button,
                      {{PropertyText::general, {identity, bitmaps, button_options()}},
                       advanced_page({run_time_option(PropertyText::first_option, pnt::first_button_option,
                                                      PropertyText::first_button_option_tip),
                                      run_time_option(PropertyText::second_option, pnt::second_button_option,
                                                      PropertyText::second_button_option_tip)})}));
}

// A form with a single page gives only the groups and leaves the page without a title.
Form radio_button_form() {
    return with_font_tag(
        property_form(PropertyText::radio_button_form, HelpRequest::radio_button,
                      {{.groups = {{PropertyText::radio_button_group, {name_row(), label_row()}}, button_options()}}}));
}

Form check_box_form() {
    const Group identity{PropertyText::check_box_group,
                         {name_row(), label_row(), master_field_row(PropertyText::check_box_master_field_tip)}};
    return with_font_tag(property_form(PropertyText::check_box_form, HelpRequest::check_box,
                                       {{.groups = {identity, button_options()}}}));
}

// `control_text` is the drawn text here, while other forms use the same field for a title, a
// program's file name or the type of an OLE object. What it means depends on the kind of control
// being edited.
Form text_form() {
    return with_font_tag(property_form(PropertyText::text, HelpRequest::text,
                                       {{.groups = {{.rows = {text(PropertyText::text, pnt::control_text)}}}}}));
}

Form group_box_form() {
    return with_font_tag(
        property_form(PropertyText::group_box, HelpRequest::group_box,
                      {{.groups = {{.rows = {name_row(), text(PropertyText::title, pnt::control_text)}}}}}));
}

// The list and the preview share `object_text`, which holds the name of the chosen bitmap, so the
// preview shows what the list has selected. Unlike the forms for buttons and texts this one is not
// wrapped in `with_font_tag`.
Form bitmap_form() {
    const Group identity{PropertyText::bitmap, {name_row(), master_field_row(PropertyText::bitmap_master_field_tip)}};
    const Group choices{PropertyText::picture,
                        {name_list(PropertyText::available, pnt::object_text, pnt::bitmap_list,
                                   {.pictures = ResourceKind::bitmap, .lines = 7})
                             .beside({{PropertyText::browse, {ask(PropertyReason::browse_bitmap)}}})}};
    const Group shown{
        .title = PropertyText::preview, .rows = {preview(pnt::object_text, ResourceKind::bitmap)}, .beside = true};
    return property_form(PropertyText::bitmap, HelpRequest::bitmap, {{.groups = {identity, choices, shown}}});
}

Form scroll_bar_form() {
    // Gives all six numbers the same limits, 0 to 65535, the full range of an unsigned 16-bit
    // value.
    const auto value = [](const Words& label, const NumberField& field) { return number(label, field, 0, UINT16_MAX); };
    const Group range{
        PropertyText::range,
        {value(PropertyText::minimum, pnt::scroll_minimum), value(PropertyText::maximum, pnt::scroll_maximum),
         value(PropertyText::page_step, pnt::scroll_page_step).tip(PropertyText::page_step_tip),
         value(PropertyText::line_step, pnt::scroll_line_step).tip(PropertyText::line_step_tip),
         value(PropertyText::position, pnt::scroll_position).tip(PropertyText::scroll_position_tip),
         value(PropertyText::slider_size, pnt::slider_size)},
        2};
    return property_form(PropertyText::scroll_bar_form, HelpRequest::scroll_bar,
                         {{.groups = {{PropertyText::scroll_bar_group, {name_row(), enabled_row()}}, range}}});
}

// For a user control `control_text` names the program behind it, and the browse button beside that
// row asks for a file. The row for the ActiveX class appears only while `is_activex` is set, so
// other user controls do not show it.
Form user_control_form() {
    const Group identity{PropertyText::user_control_group,
                         {name_row(), display(PropertyText::kind, pnt::user_control_description)}};
    const Group running{PropertyText::at_run_time,
                        {master_field_row(PropertyText::user_control_master_field_tip),
                         file_name(PropertyText::program, pnt::control_text)
                             .tip(PropertyText::control_program_tip)
                             .beside({{PropertyText::browse, {ask(PropertyReason::choose_file)}}}),
                         text(PropertyText::activex_class, pnt::activex_class).shown_if(is_on(pnt::is_activex)),
                         buttons({{PropertyText::generate_class_program, {ask(PropertyReason::generate_classes)}}})
                             .tip(PropertyText::generate_class_program_tip)}};
    return property_form(PropertyText::user_control_form, HelpRequest::user_control, {{.groups = {identity, running}}});
}

Form ole_form() {
    const Group identity{PropertyText::ole_object_group,
                         {name_row(), display(PropertyText::type, pnt::control_text), enabled_row()}};
    // The file name and its browse button belong to the check box above them: the row can be used
    // only while `ole_has_file` is on.
    const Group contents{PropertyText::contents,
                         {check(PropertyText::keep_them_in_a_file, pnt::ole_has_file),
                          file_name(PropertyText::file, pnt::ole_file)
                              .enabled_if(is_on(pnt::ole_has_file))
                              .beside({{PropertyText::browse, {ask(PropertyReason::choose_file)}}}),
                          buttons({{PropertyText::insert_object, {ask(PropertyReason::insert_ole_object)}},
                                   {PropertyText::links, {ask(PropertyReason::edit_ole_links)}},
                                   {PropertyText::remove_object, {ask(PropertyReason::empty_ole_site)}}})}};
    // The mode is limited to 0 to 3 by the row itself.
    return property_form(
        PropertyText::ole_object_form, HelpRequest::ole_object,
        {{PropertyText::general, {identity, contents}},
         advanced_page({number(PropertyText::mode, pnt::ole_mode, 0, 3),
                        run_time_option(PropertyText::first_option, pnt::ole_option, PropertyText::ole_option_tip)})});
}

}  // namespace qv::desktop
