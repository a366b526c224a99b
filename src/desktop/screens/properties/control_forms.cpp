#include "desktop/screens/properties/form_parts.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/painter/data/control_properties.h"
#include "interfaces/painter/data/user_controls.h"

namespace qv::desktop {
namespace {

Row label_row() {
    return text(PropertyText::label, pnt::object_text).tip(PropertyText::a_before_a_letter_makes_that);
}

Group button_options() {
    return {PropertyText::options,
            {enabled_row(), check(PropertyText::size_it_to_fit_its_label, pnt::sized_to_content)}};
}

Row button_bitmap(const Words& label, const TextField& name, std::size_t index) {
    return bitmap_row(label, name, {pnt::button_bitmap_lists, index},
                      ask(PropertyReason::browse_button_bitmap).with(pnt::browsed_button_bitmap, index));
}

}  // namespace

Form push_button_form() {
    const Condition pictured = is_on(pnt::shows_bitmaps);
    const Group identity{PropertyText::push_button,
                         {name_row(),
                          radio_buttons(PropertyText::shows, pnt::shows_bitmaps,
                                        {{PropertyText::text, 0}, {PropertyText::bitmaps, 1}}, Qt::Horizontal),
                          label_row().enabled_if(!pictured)}};
    const Group bitmaps{
        .title = PropertyText::bitmaps,
        .rows =
            {button_bitmap(PropertyText::first, pnt::first_bitmap, 0).tip(PropertyText::the_one_that_the_button_shows),
             button_bitmap(PropertyText::second, pnt::second_bitmap, 1).tip(PropertyText::for_the_run_time_optional),
             button_bitmap(PropertyText::third, pnt::third_bitmap, 2).tip(PropertyText::for_the_run_time_optional)},
        .enabled = pictured};
    return with_font_tag(property_form(
        PropertyText::push_button_2, HelpRequest::push_button,
        {{PropertyText::general, {identity, bitmaps, button_options()}},
         advanced_page(
             {run_time_option(PropertyText::option_1, pnt::first_button_option, PropertyText::bit_0x1_of_the_button_s),
              run_time_option(PropertyText::option_2, pnt::second_button_option,
                              PropertyText::bit_0x2_of_the_button_s)})}));
}

Form radio_button_form() {
    return with_font_tag(
        property_form(PropertyText::radio_button, HelpRequest::radio_button,
                      {{.groups = {{PropertyText::radio_button_2, {name_row(), label_row()}}, button_options()}}}));
}

Form check_box_form() {
    const Group identity{PropertyText::check_box,
                         {name_row(), label_row(), master_field_row(PropertyText::a_numeric_field_that_holds_the)}};
    return with_font_tag(
        property_form(PropertyText::check_box_2, HelpRequest::check_box, {{.groups = {identity, button_options()}}}));
}

Form text_form() {
    return with_font_tag(property_form(PropertyText::text, HelpRequest::text,
                                       {{.groups = {{.rows = {text(PropertyText::text, pnt::control_text)}}}}}));
}

Form group_box_form() {
    return with_font_tag(
        property_form(PropertyText::group_box, HelpRequest::group_box,
                      {{.groups = {{.rows = {name_row(), text(PropertyText::title, pnt::control_text)}}}}}));
}

Form bitmap_form() {
    const Group identity{PropertyText::bitmap,
                         {name_row(), master_field_row(PropertyText::a_field_that_names_the_picture)}};
    const Group choices{PropertyText::picture,
                        {name_list(PropertyText::available, pnt::object_text, pnt::bitmap_list,
                                   {.pictures = ResourceKind::bitmap, .lines = 7})
                             .beside({{PropertyText::browse, {ask(PropertyReason::browse_bitmap)}}})}};
    const Group shown{
        .title = PropertyText::preview, .rows = {preview(pnt::object_text, ResourceKind::bitmap)}, .beside = true};
    return property_form(PropertyText::bitmap, HelpRequest::bitmap, {{.groups = {identity, choices, shown}}});
}

Form scroll_bar_form() {
    const auto value = [](const Words& label, const NumberField& field) { return number(label, field, 0, UINT16_MAX); };
    const Group range{
        PropertyText::range,
        {value(PropertyText::minimum, pnt::scroll_minimum), value(PropertyText::maximum, pnt::scroll_maximum),
         value(PropertyText::page_step, pnt::scroll_page_step).tip(PropertyText::how_far_a_click_beside_the),
         value(PropertyText::line_step, pnt::scroll_line_step).tip(PropertyText::how_far_a_click_on_an),
         value(PropertyText::position, pnt::scroll_position).tip(PropertyText::where_the_slider_stands_at_first),
         value(PropertyText::slider_size, pnt::slider_size)},
        2};
    return property_form(PropertyText::scroll_bar, HelpRequest::scroll_bar,
                         {{.groups = {{PropertyText::scroll_bar_2, {name_row(), enabled_row()}}, range}}});
}

Form user_control_form() {
    const Group identity{PropertyText::user_control,
                         {name_row(), display(PropertyText::kind, pnt::user_control_description)}};
    const Group running{PropertyText::at_run_time,
                        {master_field_row(PropertyText::a_field_for_the_control_s),
                         file_name(PropertyText::program, pnt::control_text)
                             .tip(PropertyText::the_program_that_creates_and_drives)
                             .beside({{PropertyText::browse, {ask(PropertyReason::choose_file)}}}),
                         text(PropertyText::activex_class, pnt::activex_class).shown_if(is_on(pnt::is_activex)),
                         buttons({{PropertyText::generate_class_program, {ask(PropertyReason::generate_classes)}}})
                             .tip(PropertyText::write_the_program_beside_the_screenset)}};
    return property_form(PropertyText::user_control_2, HelpRequest::user_control, {{.groups = {identity, running}}});
}

Form ole_form() {
    const Group identity{PropertyText::ole_object,
                         {name_row(), display(PropertyText::type, pnt::control_text), enabled_row()}};
    const Group contents{PropertyText::contents,
                         {check(PropertyText::keep_them_in_a_file, pnt::ole_has_file),
                          file_name(PropertyText::file, pnt::ole_file)
                              .enabled_if(is_on(pnt::ole_has_file))
                              .beside({{PropertyText::browse, {ask(PropertyReason::choose_file)}}}),
                          buttons({{PropertyText::insert_object, {ask(PropertyReason::insert_ole_object)}},
                                   {PropertyText::links, {ask(PropertyReason::edit_ole_links)}},
                                   {PropertyText::remove_object, {ask(PropertyReason::empty_ole_site)}}})}};
    return property_form(PropertyText::ole_object_2, HelpRequest::ole_object,
                         {{PropertyText::general, {identity, contents}},
                          advanced_page({number(PropertyText::mode, pnt::ole_mode, 0, 3),
                                         run_time_option(PropertyText::option_1, pnt::ole_option,
                                                         PropertyText::bit_0x4_of_the_object_s)})});
}

}  // namespace qv::desktop
