/*
 * Describes the property dialogs of four controls as Form values: rows bound to fields of the data
 * block, gathered into groups and pages, with the requests to send on opening and on OK. The
 * functions only build and return these descriptions. Small row helpers come first, so that the
 * forms, and the column editor behind the list box, word and bind the same field in the same way.
 * Each public function hands its pages to property_form and passes the result through
 * with_font_tag. That last step inserts a group at index 1 of the first page, so the group that
 * names the object has to come first there.
 */
#include "desktop/screens/properties/form_parts.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/painter/data/control_properties.h"
#include "interfaces/painter/data/product.h"

namespace qv::desktop {
namespace {

// The action travels in pnt::list_action, so the column editor and the OK of the list box share
// one kind of request and differ by its value.
DialogRequest list_request(ListAction action) {
    return ask(pnt::list_action, action);
}

Row picture_row() {
    return text(PropertyText::picture, pnt::picture).tip(PropertyText::picture_tip);
}

Row justified_row() {
    return check(PropertyText::justified_right, pnt::justified).tip(PropertyText::justified_right_tip);
}

Row blank_when_zero_row() {
    return check(PropertyText::blank_when_zero, pnt::blank_when_zero).tip(PropertyText::blank_when_zero_tip);
}

// Shared by the entry field and the selection box. The column editor takes the last three rows one
// by one instead, since a column has a field of its own and no master field row.
Group data_group() {
    return {
        PropertyText::data,
        {master_field_row(PropertyText::data_master_field_tip), picture_row(), justified_row(), blank_when_zero_row()}};
}

Row auto_tab_row() {
    return check(PropertyText::next_control_when_full, pnt::auto_tab);
}

Row shift_row() {
    return check(PropertyText::shift_out_and_shift_in_characters, pnt::shift_choice).shown_if(is_on(pnt::shift_choice));
}

// The row is always part of the form, and the condition on the data block decides whether it is
// seen. The value is held between 1 and 127, so 0 cannot be entered here.
Row double_byte_mode_row() {
    return number(PropertyText::double_byte_mode, pnt::double_byte_mode, 1, 127)
        .shown_if(is_on(pnt::double_byte_support));
}

// Selection box and list box edit their items in the same field, under the same limit on length.
// The row is returned by value, so a caller can still chain a condition to it, as the list box
// does.
Row items_row(const Words& label) {
    return long_text(label, pnt::item_editor, pnt::longest_items);
}

// Two of the rows depend on a switch just above them. The sample character can be edited only
// while the width follows the picture, and the text only while the field merely displays a value.
Page entry_field_appearance() {
    using enum FieldLayout;
    return {
        PropertyText::appearance,
        {{PropertyText::field,
          {choice(PropertyText::alignment, pnt::alignment,
                  {{PropertyText::default_label, plain},
                   {PropertyText::left, left},
                   {PropertyText::right, right},
                   {PropertyText::centred, centred}}),
           check(PropertyText::border, pnt::has_border),
           check(PropertyText::as_wide_as_picture, pnt::width_follows_picture),
           text(PropertyText::measured_with, pnt::sample_character)
               .enabled_if(is_on(pnt::width_follows_picture))
               .tip(PropertyText::measured_with_tip)}},
         {PropertyText::display_field,
          {check(PropertyText::only_display_a_value, pnt::display_field).tip(PropertyText::only_display_a_value_tip),
           text(PropertyText::text, pnt::object_text)
               .enabled_if(is_on(pnt::display_field))
               .tip(PropertyText::initial_text_tip)}}}};
}

// Handed to the Columns button as a function, not as a finished form. On opening, no_group is sent
// only if no group is named, while open_columns has no condition of its own. On OK the order
// matters: store_column first puts the column still in the fields into the list, provided that a
// field is named, and commit_columns then takes the list. The other way round, that last column
// would come too late.
Form column_editor() {
    // Positions count from 1, and 0 means that no column is selected. With three columns, 1 to 3
    // pass, while 0 and 4 fail.
    const Condition on_column{[](const PntDataBlock& data) {
        return data[pnt::column_position] != 0 && data[pnt::column_position] <= data[pnt::column_count];
    }};
    // Selecting a line loads that column into the fields of the group beside it. Activating a line
    // is given an empty list of requests.
    const Group columns{.rows = {list(PropertyText::columns_from_left_to_right, pnt::column_position, pnt::column_list,
                                      {.characters = 34})
                                     .on_change({list_request(ListAction::load_column)})
                                     .on_activate({})}};
    // Add and Change send the same action, and column_is_inserted alone tells them apart: without
    // it the store is a change. Change and Delete need an existing column, so they carry
    // on_column, while Add has no condition.
    const Group column{
        .title = PropertyText::column,
        .rows = {drop_down(PropertyText::field, pnt::column_field, pnt::group_field_list)
                     .on_change({list_request(ListAction::field_chosen)}),
                 picture_row(), number(PropertyText::gap, pnt::column_gap, 0, 99).tip(PropertyText::gap_tip),
                 justified_row(), blank_when_zero_row(),
                 buttons({{PropertyText::add, {list_request(ListAction::store_column).with(pnt::column_is_inserted)}},
                          {PropertyText::change, {list_request(ListAction::store_column)}, on_column},
                          {PropertyText::delete_label, {list_request(ListAction::delete_column)}, on_column}})},
        .beside = true};
    // A column that was filled in but not yet added or changed is meant too.
    return {.title = PropertyText::list_columns,
            .pages = {{.groups = {columns, column}}},
            .opening = {list_request(ListAction::no_group).only_if(is_blank(pnt::group_name)),
                        list_request(ListAction::open_columns)},
            .ok = Requests{list_request(ListAction::store_column).only_if(!is_blank(pnt::column_field)),
                           list_request(ListAction::commit_columns)},
            .help = help_on(HelpRequest::list_columns)};
}

}  // namespace

// The font group ends up between the name and the data: the first page starts with three groups,
// and with_font_tag inserts at index 1, giving name, font, data, input.
Form entry_field_form() {
    const Group input{PropertyText::input,
                      {enabled_row(), check(PropertyText::read_only, pnt::read_only), auto_tab_row(), shift_row()}};
    // The second and third options are the kept kind, shown but never tickable, while the first,
    // fourth and fifth can be changed. The input mode is limited to what one byte holds, 0 to 255.
    const Page advanced =
        advanced_page({number(PropertyText::display_mode, pnt::display_mode, 0, 3),
                       run_time_option(PropertyText::first_display_option, pnt::first_display_option,
                                       PropertyText::first_display_option_tip),
                       kept_run_time_option(PropertyText::second_display_option, pnt::second_display_option,
                                            PropertyText::second_display_option_tip),
                       kept_run_time_option(PropertyText::third_display_option, pnt::third_display_option,
                                            PropertyText::third_display_option_tip),
                       run_time_option(PropertyText::fourth_display_option, pnt::fourth_display_option,
                                       PropertyText::fourth_display_option_tip),
                       run_time_option(PropertyText::fifth_display_option, pnt::fifth_display_option,
                                       PropertyText::fifth_display_option_tip),
                       number(PropertyText::input_mode, pnt::input_option, 0, UINT8_MAX), double_byte_mode_row()});
    return with_font_tag(
        property_form(PropertyText::entry_field_form, HelpRequest::entry_field,
                      {{PropertyText::general, {{PropertyText::entry_field_group, {name_row()}}, data_group(), input}},
                       entry_field_appearance(),
                       advanced}));
}

Form multi_line_field_form() {
    // Without a field reference there is no field whose length could be used, so the button stays
    // disabled until one is entered. It stands beside the greatest length.
    const Button measure{
        PropertyText::use_field_length, {ask(pnt::length_of_field_wanted)}, !is_blank(pnt::field_reference)};
    const Group identity{PropertyText::multi_line_field_group,
                         {name_row(), master_field_row(PropertyText::multi_line_master_field_tip),
                          number(PropertyText::greatest_length, pnt::greatest_length, 0, 99999)
                              .tip(PropertyText::greatest_length_tip)
                              .beside({measure}),
                          double_byte_mode_row()}};
    // The closing 2 is the number of columns over which the five switches are laid out.
    const Group options{
        PropertyText::options,
        {enabled_row(), check(PropertyText::wrap_words, pnt::word_wrap), check(PropertyText::read_only, pnt::read_only),
         check(PropertyText::horizontal_scroll_bar, pnt::scrolls_sideways),
         check(PropertyText::border, pnt::has_border)},
        2};
    // A single page without a title. The font group goes between the identity and the options.
    return with_font_tag(property_form(PropertyText::multi_line_field_form, HelpRequest::multi_line_field,
                                       {{.groups = {identity, options}}}));
}

// Inside this function the using enum makes a bare drop_down mean the enumerator, which hides the
// row function of that name used by the other forms. A drop-down row added here would need the
// function's qualified name.
Form selection_box_form() {
    using enum SelectionBoxType;
    const Group identity{PropertyText::selection_box_group,
                         {name_row(), choice(PropertyText::type, pnt::selection_box_type,
                                             {{PropertyText::field_with_an_open_list, simple},
                                              {PropertyText::field_with_a_drop_down_list, SelectionBoxType::drop_down},
                                              {PropertyText::drop_down_list_only, drop_down_list},
                                              {PropertyText::fixed_list, fixed_list}})}};
    Form form =
        property_form(PropertyText::selection_box_form, HelpRequest::selection_box,
                      {{PropertyText::general,
                        {identity, data_group(), {PropertyText::input, {enabled_row(), auto_tab_row(), shift_row()}}}},
                       {PropertyText::items, {{.rows = {items_row(PropertyText::items_tip)}}}},
                       advanced_page({number(PropertyText::display_mode, pnt::display_mode, 0, 3),
                                      run_time_option(PropertyText::first_option, pnt::selection_box_option,
                                                      PropertyText::selection_box_option_tip)})});
    // This assignment has to stay ahead of with_font_tag, which puts its own request at the front
    // of the opening. The result is the font tag request followed by show_items. Assigned
    // afterwards, it would wipe out the font tag request and leave the tag row without its first
    // value.
    form.opening = {ask(PropertyReason::show_items)};
    return with_font_tag(std::move(form));
}

Form list_box_form() {
    // One switch decides where the lines come from. At 1 the group drop-down is enabled and the
    // items are locked; at 0 it is the reverse. Both rows stay visible, so the user sees what the
    // other choice offers.
    const Condition grouped = is_on(pnt::list_shows_group);
    const Group identity{
        PropertyText::list_box_group,
        {name_row(),
         choice(PropertyText::selection, pnt::list_selection,
                {{PropertyText::one_item, 0}, {PropertyText::several_items, 1}, {PropertyText::extended, 2}})}};
    const Group contents{
        PropertyText::contents,
        {radio_buttons(PropertyText::shows, pnt::list_shows_group,
                       {{PropertyText::its_own_items, 0}, {PropertyText::a_group_of_the_data_block, 1}},
                       Qt::Horizontal),
         drop_down(PropertyText::group, pnt::group_name, pnt::group_list)
             .enabled_if(grouped)
             .beside({{.label = PropertyText::columns_button, .opens = column_editor}}),
         items_row(PropertyText::items_tip).enabled_if(!grouped)}};
    const Group options{PropertyText::options,
                        {enabled_row(), check(PropertyText::vertical_scroll_bar, pnt::list_scrolls_down),
                         check(PropertyText::any_height, pnt::list_of_any_height).tip(PropertyText::any_height_tip),
                         check(PropertyText::horizontal_scroll_bar, pnt::list_scrolls_sideways)},
                        2};
    Form form = property_form(PropertyText::list_box_form, HelpRequest::list_box,
                              {{PropertyText::general, {identity, contents, options}},
                               advanced_page({run_time_option(PropertyText::first_option, pnt::list_option,
                                                              PropertyText::list_box_option_tip)})});
    // Replaces the plain dialog_ok that property_form set. The link action and the dialog_ok mark
    // now go out in one request, so the mark must stay in it, or this form's OK would no longer be
    // announced as one. The font tag step leaves the OK requests alone, so its place after this
    // line does not matter.
    form.ok = Requests{list_request(ListAction::link).with(pnt::dialog_ok)};
    return with_font_tag(std::move(form));
}

}  // namespace qv::desktop
