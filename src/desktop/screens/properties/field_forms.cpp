#include "desktop/screens/properties/form_parts.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/painter/data/control_properties.h"
#include "interfaces/painter/data/product.h"

namespace qv::desktop {
namespace {

DialogRequest list_request(ListAction action) {
    return ask(pnt::list_action, action);
}

Row picture_row() {
    return text("Picture", pnt::picture).tip("A COBOL PICTURE string, such as X(20) or -9(7).99");
}

Row justified_row() {
    return check("Justified right", pnt::justified).tip("For a picture of X or A");
}

Row blank_when_zero_row() {
    return check("Blank when zero", pnt::blank_when_zero).tip("For a numeric picture");
}

Group data_group() {
    return {"Data",
            {master_field_row("The field of the data block that it shows and changes"), picture_row(), justified_row(),
             blank_when_zero_row()}};
}

Row auto_tab_row() {
    return check("Go to the next control when full", pnt::auto_tab);
}

Row shift_row() {
    return check("Shift-out and shift-in characters", pnt::shift_choice).shown_if(is_on(pnt::double_byte_support));
}

Row double_byte_mode_row() {
    return number("Double-byte mode", pnt::double_byte_mode, 1, 127).shown_if(is_on(pnt::double_byte_support));
}

Row items_row(const QString& label) {
    return long_text(label, pnt::item_editor, pnt::longest_items);
}

Page entry_field_appearance() {
    using enum FieldLayout;
    return {"Appearance",
            {{"Field",
              {choice("Alignment", pnt::alignment,
                      {{"Default", plain}, {"Left", left}, {"Right", right}, {"Centred", centred}}),
               check("Border", pnt::has_border), check("Make it as wide as its picture", pnt::width_follows_picture),
               text("Measured with", pnt::sample_character)
                   .enabled_if(is_on(pnt::width_follows_picture))
                   .tip("The character whose width counts for each position of the picture")}},
             {"Display field",
              {check("Only display a value", pnt::display_field).tip("It has no frame and takes no input"),
               text("Text", pnt::object_text).enabled_if(is_on(pnt::display_field)).tip("What it shows at first")}}}};
}

Form column_editor() {
    const Condition on_column{[](const PntDataBlock& data) {
        return data[pnt::column_position] != 0 && data[pnt::column_position] <= data[pnt::column_count];
    }};
    const Group columns{
        .rows = {list("Columns, from left to right", pnt::column_position, pnt::column_list, {.characters = 34})
                     .on_change({list_request(ListAction::load_column)})
                     .on_activate({})}};
    const Group column{
        .title = "Column",
        .rows = {drop_down("Field", pnt::column_field, pnt::group_field_list)
                     .on_change({list_request(ListAction::field_chosen)}),
                 picture_row(), number("Gap", pnt::column_gap, 0, 99).tip("Blanks before the column"), justified_row(),
                 blank_when_zero_row(),
                 buttons({{"Add", {list_request(ListAction::store_column).with(pnt::column_is_inserted)}},
                          {"Change", {list_request(ListAction::store_column)}, on_column},
                          {"Delete", {list_request(ListAction::delete_column)}, on_column}})},
        .beside = true};
    // A column that was filled in but not yet added or changed is meant too.
    return {.title = "List Columns",
            .pages = {{.groups = {columns, column}}},
            .opening = {list_request(ListAction::no_group).only_if(is_blank(pnt::group_name)),
                        list_request(ListAction::open_columns)},
            .ok = Requests{list_request(ListAction::store_column).only_if(!is_blank(pnt::column_field)),
                           list_request(ListAction::commit_columns)},
            .help = help_on(HelpRequest::list_columns)};
}

}  // namespace

Form entry_field_form() {
    const Group input{"Input", {enabled_row(), check("Read only", pnt::read_only), auto_tab_row(), shift_row()}};
    const Page advanced = advanced_page(
        {number("Display mode", pnt::display_mode, 0, 3),
         run_time_option("Display option 1", pnt::first_display_option, "bit 0x4 of the field's display byte"),
         run_time_option("Display option 2", pnt::second_display_option, "bit 0x8 of the field's display byte"),
         run_time_option("Display option 3", pnt::third_display_option, "bit 0x10 of the field's display byte"),
         run_time_option("Display option 4", pnt::fourth_display_option,
                         "bit 0x20 of the field's display byte. It needs a plain picture of at most 255 characters"),
         run_time_option("Display option 5", pnt::fifth_display_option, "bit 0x80 of the field's display byte"),
         number("Input mode", pnt::input_option, 0, UINT8_MAX), double_byte_mode_row()});
    return with_font_tag(property_form(
        "Entry Field", HelpRequest::entry_field,
        {{"General", {{"Entry field", {name_row()}}, data_group(), input}}, entry_field_appearance(), advanced}));
}

Form multi_line_field_form() {
    const Button measure{"Use the Field's", {ask(pnt::length_of_field_wanted)}, !is_blank(pnt::field_reference)};
    const Group identity{
        "Multi-line field",
        {name_row(), master_field_row("An alphanumeric field that holds the text"),
         number("Greatest length", pnt::greatest_length, 0, 99999).tip("In characters").beside({measure}),
         double_byte_mode_row()}};
    const Group options{"Options",
                        {enabled_row(), check("Wrap words", pnt::word_wrap), check("Read only", pnt::read_only),
                         check("Horizontal scroll bar", pnt::scrolls_sideways), check("Border", pnt::has_border)},
                        2};
    return with_font_tag(
        property_form("Multi-line Field", HelpRequest::multi_line_field, {{.groups = {identity, options}}}));
}

Form selection_box_form() {
    using enum SelectionBoxType;
    const Group identity{"Selection box",
                         {name_row(), choice("Type", pnt::selection_box_type,
                                             {{"Field with an open list", simple},
                                              {"Field with a drop-down list", SelectionBoxType::drop_down},
                                              {"Drop-down list only", drop_down_list},
                                              {"Fixed list", fixed_list}})}};
    Form form =
        property_form("Selection Box", HelpRequest::selection_box,
                      {{"General", {identity, data_group(), {"Input", {enabled_row(), auto_tab_row(), shift_row()}}}},
                       {"Items", {{.rows = {items_row("Items at first, one on each line")}}}},
                       advanced_page({number("Display mode", pnt::display_mode, 0, 3),
                                      run_time_option("Option 1", pnt::selection_box_option,
                                                      "bit 0x8 of the box's style, which is set while this is off")})});
    form.opening = {ask(PropertyReason::show_items)};
    return with_font_tag(std::move(form));
}

Form list_box_form() {
    const Condition grouped = is_on(pnt::list_shows_group);
    const Group identity{"List box",
                         {name_row(), choice("Selection", pnt::list_selection,
                                             {{"One item", 0}, {"Several items", 1}, {"Extended", 2}})}};
    const Group contents{"Contents",
                         {radio_buttons("Shows", pnt::list_shows_group,
                                        {{"Its own items", 0}, {"A group of the data block", 1}}, Qt::Horizontal),
                          drop_down("Group", pnt::group_name, pnt::group_list)
                              .enabled_if(grouped)
                              .beside({{.label = "Columns...", .opens = column_editor}}),
                          items_row("Items at first, one on each line").enabled_if(!grouped)}};
    const Group options{"Options",
                        {enabled_row(), check("Vertical scroll bar", pnt::list_scrolls_down),
                         check("Any height", pnt::list_of_any_height).tip("The last row may be cut off"),
                         check("Horizontal scroll bar", pnt::list_scrolls_sideways)},
                        2};
    Form form = property_form(
        "List Box", HelpRequest::list_box,
        {{"General", {identity, contents, options}},
         advanced_page({run_time_option("Option 1", pnt::list_option, "bit 0x40 of the list box's flags")})});
    form.ok = Requests{list_request(ListAction::link).with(pnt::dialog_ok)};
    return with_font_tag(std::move(form));
}

}  // namespace qv::desktop
