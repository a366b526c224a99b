#include "desktop/screens/properties/form_parts.h"
#include "interfaces/painter/data/window_properties.h"

namespace qv::desktop {
namespace {

Row parent_row(const QString& tip) {
    return drop_down("Parent", pnt::parent_name, pnt::parent_list)
        .tip(tip + "\nOf the screenset's windows, those that are open in the painter are offered.");
}

Page window_advanced_page() {
    return advanced_page({run_time_option("Option 1", pnt::window_option, "flag 0x80 of the window's kind"),
                          check("Status line for double-byte input", pnt::has_double_byte_status)});
}

Group window_frame() {
    return {
        "Frame",
        {check("Title bar", pnt::has_title_bar), check("Sizing border", pnt::has_size_border),
         check("System menu", pnt::has_system_menu), check("Thin border", pnt::has_thin_border),
         check("Minimise button", pnt::has_minimise_button), check("Menu bar", pnt::has_menu_bar),
         check("Maximise button", pnt::has_maximise_button), check("Vertical scroll bar", pnt::has_vertical_scroll_bar),
         check("In the task list", pnt::in_task_list), check("Horizontal scroll bar", pnt::has_horizontal_scroll_bar)},
        2};
}

Page window_placement() {
    const Condition sized = is_on(pnt::window_scrolls) || is_on(pnt::has_second_size);
    return {"Placement",
            {{"With a parent",
              {check("Keep it inside its parent", pnt::clipped_by_parent),
               check("Move it with its parent", pnt::moves_with_parent)}},
             {"Size at run time",
              {check("Scroll over the painted area", pnt::window_scrolls)
                   .tip("The window opens at the size below, and scrolls over all that you paint"),
               check("Keep a second size", pnt::has_second_size).tip("Stores the size below beside the painted one"),
               number("Width", pnt::window_width, 0, 9999).enabled_if(sized),
               number("Height", pnt::window_height, 0, 9999).enabled_if(sized),
               note("In units of a quarter of a pixel.")}}}};
}

std::vector<Option> button_sets() {
    using enum MessageButtons;
    return {{"OK", ok},
            {"OK, Cancel", ok_cancel},
            {"Retry, Cancel", retry_cancel},
            {"Abort, Retry, Ignore", abort_retry_ignore},
            {"Yes, No", yes_no},
            {"Yes, No, Cancel", yes_no_cancel},
            {"Close", close},
            {"Enter", enter},
            {"Enter, Cancel", enter_cancel}};
}

std::vector<Option> default_buttons() {
    using enum MessageButtons;
    const auto set = [](MessageButtons buttons) { return is(pnt::message_buttons, buttons); };
    const Condition one = set(ok) || set(close) || set(enter);
    const Condition two = set(ok_cancel) || set(retry_cancel) || set(yes_no) || set(enter_cancel);
    return {{"First", 0},
            {"Second", pnt::default_button_step, !one},
            {"Third", 2 * pnt::default_button_step, !one && !two}};
}

}  // namespace

Form window_form() {
    const Group identity{"Window",
                         {name_row(), text("Title", pnt::object_title),
                          text("Second name", pnt::second_name)
                              .tip("Another name by which your program knows the window. None when it has none."),
                          parent_row("The window that owns it, or the desktop."),
                          drop_down("Icon", pnt::icon_name, pnt::icon_list, {.pictures = ResourceKind::icon})
                              .tip("One of those that the screenset's icon file lists")}};
    return property_form("Window", HelpRequest::window,
                         {{"General", {identity, window_frame()}}, window_placement(), window_advanced_page()});
}

Form dialog_box_form() {
    using enum pnt::DialogModality;
    const Group identity{"Dialog box",
                         {name_row(), text("Title", pnt::object_title),
                          parent_row("$WINDOW is whichever window is current when the box is shown.")}};
    const Group modality{"While it is open",
                         {radio_buttons({}, pnt::dialog_modality,
                                        {{"Other windows can be used", modeless},
                                         {"The application waits", application},
                                         {"The whole system waits", system}})}};
    const Group frame{
        .title = "Frame",
        .rows = {check("Title bar", pnt::dialog_has_title_bar), check("System menu", pnt::dialog_has_system_menu),
                 check("Placed relative to its parent", pnt::placed_from_parent)},
        .beside = true};
    return property_form("Dialog Box", HelpRequest::dialog_box,
                         {{"General", {identity, modality, frame}}, window_advanced_page()});
}

Form message_box_form() {
    using enum MessageIcon;
    const Group words{"Message box",
                      {name_row(), parent_row("$WINDOW is whichever window is current when the box is shown."),
                       text("Title", pnt::message_title), paragraph("Message", pnt::control_text)}};
    const Group look{"Appearance",
                     {choice("Icon", pnt::message_icon,
                             {{"None", none},
                              {"Question", question},
                              {"Warning", warning},
                              {"Information", information},
                              {"Error", error}}),
                      choice("Buttons", pnt::message_buttons, button_sets()),
                      choice("Default button", pnt::message_default_button, default_buttons())}};
    Form form = property_form(
        "Message Box", HelpRequest::message_box,
        {{"General", {words, look}},
         advanced_page({run_time_option("Option 1", pnt::message_option, "bit 0x2000 of the box's style")})});
    form.buttons = {{"Try It", {ask(pnt::message_test_wanted)}}};
    return form;
}

}  // namespace qv::desktop
