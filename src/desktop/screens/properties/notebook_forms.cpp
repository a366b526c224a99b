#include "desktop/screens/properties/form_parts.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/painter/data/notebook_properties.h"
#include "interfaces/painter/data/product.h"

namespace qv::desktop {
namespace {

using enum PropertyReason;

constexpr QSize sample_size{360, 200};

Condition is_tab_control() {
    return is_on(pnt::dynamic_menus);
}

/// After the row of the page's name.
std::vector<Row> page_rows(Row name) {
    using enum pnt::PageType;
    const Condition pictured = is_on(pnt::tab_shows_bitmap);
    return {std::move(name),
            choice("Type", pnt::page_type,
                   {{"Without a tab", without_tab}, {"Major tab", major_tab}, {"Minor tab", minor_tab}})
                .shown_if(!is_tab_control()),
            radio_buttons("Tab shows", pnt::tab_shows_bitmap, {{"A text", 0}, {"A bitmap", 1}}, Qt::Horizontal),
            text("Tab text", pnt::tab_text).enabled_if(!pictured),
            bitmap_row("Tab bitmap", pnt::object_text, pnt::tab_bitmap_list, ask(browse_bitmap)).enabled_if(pictured),
            text("Status text", pnt::page_status_text)};
}

void start_new_page(PntDataBlock& data) {
    data[pnt::page_name] = "";
    data[pnt::page_type] = pnt::PageType::major_tab;
    data[pnt::tab_shows_bitmap] = false;
    // The painter gives the tab a text that no other tab has.
    data[pnt::tab_text] = "";
    data[pnt::page_status_text] = "";
}

/// A page goes in front of its target, which on the way down is the next but one.
Button move_button(const QString& label, int to_target) {
    const auto target = [=](const PntDataBlock& data) { return data[pnt::page_position] + to_target; };
    const auto possible = [=](const PntDataBlock& data) {
        return data[pnt::page_position] != 0 && target(data) >= 1 && target(data) <= data[pnt::page_count] + 1;
    };
    const auto aim = [=](PntDataBlock& data) { data[pnt::page_position] = to_word(target(data)); };
    return {label, {ask(update_page), ask(start_page_move), ask(move_page).after(aim)}, {possible}};
}

/// The fields are those of the selected page, which takes them before anything else happens.
Form pages_form() {
    const Condition on_page = is_on(pnt::page_position);
    const Group pages{.rows = {list("Pages", pnt::page_position, pnt::page_list)
                                   .on_change({ask(update_page), ask(select_page)})
                                   .on_activate({})
                                   .beside({{"Add", {ask(update_page), ask(add_page).after(start_new_page)}},
                                            {"Delete", {ask(delete_page)}, on_page},
                                            move_button("Up", -1),
                                            move_button("Down", 2)})}};
    const Row name = text("Name", pnt::page_name).tip("A page needs one to have dialog of its own");
    return {
        .title = "Notebook Pages",
        .pages = {{.groups = {pages, {.title = "Page", .rows = page_rows(name), .beside = true, .enabled = on_page}}}},
        .opening = {ask(load_pages)},
        .ok = Requests{ask(update_page), ask(confirm_pages)},
        .cancel = {ask(leave_pages)},
        .help = help_on(HelpRequest::notebook_pages)};
}

Form dimensions_form() {
    using enum pnt::DimensionPart;
    const auto measure = [](const QString& label, const NumberField& field, const NumberField& most) {
        return slider(label, field, {most, pnt::dimension_line_step, pnt::dimension_page_step})
            .on_change({ask(dimension_changed)});
    };
    const Group size{
        "Size",
        {radio_buttons("Of", pnt::dimension_part,
                       {{"Major tabs", major_tab}, {"Minor tabs", minor_tab}, {"Page buttons", page_button}},
                       Qt::Horizontal)
             .on_change({ask(dimension_part_chosen)}),
         measure("Width", pnt::tab_width, pnt::greatest_tab_width),
         measure("Height", pnt::tab_height, pnt::greatest_tab_height)}};
    return {.title = "Notebook Dimensions",
            .pages = {{.groups = {{"Sample", {canvas(pnt::sample_area, sample_size)}}, size}}},
            .opening = {ask(show_sample)},
            .ok = Requests{ask(store_dimensions)},
            .help = help_on(HelpRequest::notebook_dimensions)};
}

/// For two bits of the style, of which `lowest` is the lower.
Row mode_row(const QString& label, const NumberField& field, unsigned lowest) {
    return choice(label, field, {{"0", 0}, {"1", lowest}, {"2", 2 * lowest}, {"3", 3 * lowest}});
}

}  // namespace

Form notebook_form() {
    using enum NotebookStyle;
    const Group identity{"Notebook", {name_row(), buttons({{.label = "Pages...", .opens = pages_form}})}};
    const Group tabs{"Tabs",
                     {choice("Side", pnt::notebook_tab_side,
                             {{"Top", tabs_top}, {"Bottom", tabs_bottom}, {"Left", tabs_left}, {"Right", tabs_right}}),
                      number("Width", pnt::tab_width, 0, 9999).shown_if(is_tab_control()),
                      number("Height", pnt::tab_height, 0, 9999).shown_if(is_tab_control()),
                      note("In units of a quarter of a pixel.").shown_if(is_tab_control()),
                      buttons({{.label = "Dimensions...", .opens = dimensions_form}}).shown_if(!is_tab_control())}};
    const Page advanced =
        advanced_page({number("Mode 1", pnt::first_notebook_mode, 0, 15),
                       run_time_option("Option 1", pnt::first_notebook_option, "bit 0x400 of the notebook's style"),
                       mode_row("Mode 2", pnt::second_notebook_mode, 0x100),
                       run_time_option("Option 2", pnt::second_notebook_option, "bit 0x100000 of the notebook's style"),
                       mode_row("Mode 3", pnt::third_notebook_mode, 0x1000),
                       run_time_option("Option 3", pnt::third_notebook_option, "bit 0x200000 of the notebook's style"),
                       mode_row("Mode 4", pnt::fourth_notebook_mode, 0x4000)},
                      2);
    return property_form("Notebook", HelpRequest::notebook, {{"General", {identity, tabs}}, advanced});
}

Form page_form() {
    Form form = property_form("Page", HelpRequest::notebook_page, {{.groups = {{.rows = page_rows(name_row())}}}});
    form.opening = {ask(list_tab_bitmaps)};
    return form;
}

}  // namespace qv::desktop
