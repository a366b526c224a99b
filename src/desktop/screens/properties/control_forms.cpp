#include "desktop/screens/properties/form_parts.h"
#include "interfaces/painter/data/control_properties.h"
#include "interfaces/painter/data/user_controls.h"

namespace qv::desktop {
namespace {

Row label_row() {
    return text("Label", pnt::object_text).tip("A ~ before a letter makes that letter its key");
}

Group button_options() {
    return {"Options", {enabled_row(), check("Size it to fit its label", pnt::sized_to_content)}};
}

Row button_bitmap(const QString& label, const TextField& name, std::size_t index) {
    return bitmap_row(label, name, {pnt::button_bitmap_lists, index},
                      ask(PropertyReason::browse_button_bitmap).with(pnt::browsed_button_bitmap, index));
}

}  // namespace

Form push_button_form() {
    const Condition pictured = is_on(pnt::shows_bitmaps);
    const Group identity{
        "Push button",
        {name_row(), radio_buttons("Shows", pnt::shows_bitmaps, {{"Text", 0}, {"Bitmaps", 1}}, Qt::Horizontal),
         label_row().enabled_if(!pictured)}};
    const Group bitmaps{.title = "Bitmaps",
                        .rows = {button_bitmap("First", pnt::first_bitmap, 0).tip("The one that the button shows"),
                                 button_bitmap("Second", pnt::second_bitmap, 1).tip("For the run-time; optional"),
                                 button_bitmap("Third", pnt::third_bitmap, 2).tip("For the run-time; optional")},
                        .enabled = pictured};
    return with_font_tag(property_form(
        "Push Button", HelpRequest::push_button,
        {{"General", {identity, bitmaps, button_options()}},
         advanced_page({run_time_option("Option 1", pnt::first_button_option, "bit 0x1 of the button's style"),
                        run_time_option("Option 2", pnt::second_button_option, "bit 0x2 of the button's style")})}));
}

Form radio_button_form() {
    return with_font_tag(property_form("Radio Button", HelpRequest::radio_button,
                                       {{.groups = {{"Radio button", {name_row(), label_row()}}, button_options()}}}));
}

Form check_box_form() {
    const Group identity{"Check box",
                         {name_row(), label_row(), master_field_row("A numeric field that holds the box's state")}};
    return with_font_tag(
        property_form("Check Box", HelpRequest::check_box, {{.groups = {identity, button_options()}}}));
}

Form text_form() {
    return with_font_tag(
        property_form("Text", HelpRequest::text, {{.groups = {{.rows = {text("Text", pnt::control_text)}}}}}));
}

Form group_box_form() {
    return with_font_tag(property_form("Group Box", HelpRequest::group_box,
                                       {{.groups = {{.rows = {name_row(), text("Title", pnt::control_text)}}}}}));
}

Form bitmap_form() {
    const Group identity{
        "Bitmap", {name_row(), master_field_row("A field that names the picture to show at run time; optional")}};
    const Group choices{
        "Picture",
        {name_list("Available", pnt::object_text, pnt::bitmap_list, {.pictures = ResourceKind::bitmap, .lines = 7})
             .beside({{"Browse...", {ask(PropertyReason::browse_bitmap)}}})}};
    const Group shown{.title = "Preview", .rows = {preview(pnt::object_text, ResourceKind::bitmap)}, .beside = true};
    return property_form("Bitmap", HelpRequest::bitmap, {{.groups = {identity, choices, shown}}});
}

Form scroll_bar_form() {
    const auto value = [](const QString& label, const NumberField& field) {
        return number(label, field, 0, UINT16_MAX);
    };
    const Group range{"Range",
                      {value("Minimum", pnt::scroll_minimum), value("Maximum", pnt::scroll_maximum),
                       value("Page step", pnt::scroll_page_step).tip("How far a click beside the slider moves it"),
                       value("Line step", pnt::scroll_line_step).tip("How far a click on an arrow moves it"),
                       value("Position", pnt::scroll_position).tip("Where the slider stands at first"),
                       value("Slider size", pnt::slider_size)},
                      2};
    return property_form("Scroll Bar", HelpRequest::scroll_bar,
                         {{.groups = {{"Scroll bar", {name_row(), enabled_row()}}, range}}});
}

Form user_control_form() {
    const Group identity{"User control", {name_row(), display("Kind", pnt::user_control_description)}};
    const Group running{"At run time",
                        {master_field_row("A field for the control's object reference"),
                         file_name("Program", pnt::control_text)
                             .tip("The program that creates and drives the control")
                             .beside({{"Browse...", {ask(PropertyReason::choose_file)}}}),
                         text("ActiveX class", pnt::activex_class).shown_if(is_on(pnt::is_activex)),
                         buttons({{"Generate Class Program", {ask(PropertyReason::generate_classes)}}})
                             .tip("Write the program beside the screenset, from the product's templates")}};
    return property_form("User Control", HelpRequest::user_control, {{.groups = {identity, running}}});
}

Form ole_form() {
    const Group identity{"OLE object", {name_row(), display("Type", pnt::control_text), enabled_row()}};
    const Group contents{"Contents",
                         {check("Keep them in a file", pnt::ole_has_file),
                          file_name("File", pnt::ole_file)
                              .enabled_if(is_on(pnt::ole_has_file))
                              .beside({{"Browse...", {ask(PropertyReason::choose_file)}}}),
                          buttons({{"Insert Object...", {ask(PropertyReason::insert_ole_object)}},
                                   {"Links...", {ask(PropertyReason::edit_ole_links)}},
                                   {"Remove Object", {ask(PropertyReason::empty_ole_site)}}})}};
    return property_form(
        "OLE Object", HelpRequest::ole_object,
        {{"General", {identity, contents}},
         advanced_page({number("Mode", pnt::ole_mode, 0, 3),
                        run_time_option("Option 1", pnt::ole_option, "bit 0x4 of the object's style")})});
}

}  // namespace qv::desktop
