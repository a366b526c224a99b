/*
 * Describes the notebook's property dialog, the two dialogs opened from it for pages and
 * dimensions, and the dialog of a single page. The rows of a page are built once and used both in
 * the list of pages and in the page's own dialog. The data block holds the fields of one page at a
 * time, so update_page has to store them before a request selects, adds or moves a page. The two
 * property dialogs go through property_form but not with_font_tag, and so have no font row.
 */
#include "desktop/screens/properties/form_parts.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/painter/data/notebook_properties.h"
#include "interfaces/painter/data/product.h"

namespace qv::desktop {
namespace {

using enum PropertyReason;

constexpr QSize sample_size{360, 200};

// Decides which rows the notebook forms show. If it holds, the page type is hidden and the tab
// size is typed as numbers; if not, the type is offered and the size is set in the dimensions
// dialog.
Condition is_tab_control() {
    return is_on(pnt::dynamic_menus);
}

/// After the row of the page's name.
std::vector<Row> page_rows(Row name) {
    using enum pnt::PageType;
    // Text and bitmap name are kept in separate fields, pnt::tab_text and pnt::object_text.
    // Switching from one to the other enables a different row and erases neither entry.
    const Condition pictured = is_on(pnt::tab_shows_bitmap);
    return {std::move(name),
            choice(PropertyText::type, pnt::page_type,
                   {{PropertyText::without_a_tab, without_tab},
                    {PropertyText::major_tab, major_tab},
                    {PropertyText::minor_tab, minor_tab}})
                .shown_if(!is_tab_control()),
            radio_buttons(PropertyText::tab_shows, pnt::tab_shows_bitmap,
                          {{PropertyText::a_text, 0}, {PropertyText::a_bitmap, 1}}, Qt::Horizontal),
            text(PropertyText::tab_text, pnt::tab_text).enabled_if(!pictured),
            bitmap_row(PropertyText::tab_bitmap, pnt::object_text, pnt::tab_bitmap_list, ask(browse_bitmap))
                .enabled_if(pictured),
            text(PropertyText::status_text, pnt::page_status_text)};
}

// Runs just before add_page is sent and overwrites the fields of the page shown until then. That
// page must already have been stored, which is why Add sends update_page first.
void start_new_page(PntDataBlock& data) {
    data[pnt::page_name] = "";
    data[pnt::page_type] = pnt::PageType::major_tab;
    data[pnt::tab_shows_bitmap] = false;
    // The painter gives the tab a text that no other tab has.
    data[pnt::tab_text] = "";
    data[pnt::page_status_text] = "";
}

/// A page goes in front of its target, which on the way down is the next but one.
Button move_button(const Words& label, int to_target) {
    // With four pages and the third selected, Up aims at 2 and Down at 5, one past the last page,
    // which puts the page at the end. From page 1, Up would give 0, and from page 4, Down would
    // give 6; both fall outside 1 to 5 and disable the button.
    const auto target = [=](const PntDataBlock& data) { return data[pnt::page_position] + to_target; };
    // Position 0 means that no page is selected and needs its own test, because Down would turn it
    // into 2, which can lie within the range.
    const auto possible = [=](const PntDataBlock& data) {
        return data[pnt::page_position] != 0 && target(data) >= 1 && target(data) <= data[pnt::page_count] + 1;
    };
    // Overwrites the selected position with the target, so it is tied to move_page, the last of
    // the three requests. The first two must go out while the position still names the page being
    // moved.
    const auto aim = [=](PntDataBlock& data) { data[pnt::page_position] = to_word(target(data)); };
    return {label, {ask(update_page), ask(start_page_move), ask(move_page).after(aim)}, {possible}};
}

/// The fields are those of the selected page, which takes them before anything else happens.
Form pages_form() {
    // Blocks Delete and the whole group of page fields while no page is selected. Delete is the
    // one button beside the list that does not store the fields first.
    const Condition on_page = is_on(pnt::page_position);
    const Group pages{
        .rows = {list(PropertyText::pages, pnt::page_position, pnt::page_list)
                     .on_change({ask(update_page), ask(select_page)})
                     .on_activate({})
                     .beside({{PropertyText::add, {ask(update_page), ask(add_page).after(start_new_page)}},
                              {PropertyText::delete_label, {ask(delete_page)}, on_page},
                              move_button(PropertyText::up, -1),
                              move_button(PropertyText::down, 2)})}};
    // Bound to pnt::page_name, whereas the page's own dialog passes name_row, which edits
    // pnt::object_name. This is why page_rows takes the name row as a parameter.
    const Row name = text(PropertyText::name, pnt::page_name).tip(PropertyText::page_name_tip);
    return {
        .title = PropertyText::notebook_pages,
        .pages =
            {{.groups = {pages,
                         {.title = PropertyText::page, .rows = page_rows(name), .beside = true, .enabled = on_page}}}},
        .opening = {ask(load_pages)},
        .ok = Requests{ask(update_page), ask(confirm_pages)},
        .cancel = {ask(leave_pages)},
        .help = help_on(HelpRequest::notebook_pages)};
}

// One pair of width and height fields serves three kinds of part, and the radio buttons choose
// whose size it holds. Choosing a part and moving a slider send different requests, so the
// receiver can tell a new part from a new size.
Form dimensions_form() {
    using enum pnt::DimensionPart;
    // The upper bound and both steps are given as fields of the data block, not as fixed numbers,
    // so they can change while the dialog is open.
    const auto measure = [](const Words& label, const NumberField& field, const NumberField& most) {
        return slider(label, field, {most, pnt::dimension_line_step, pnt::dimension_page_step})
            .on_change({ask(dimension_changed)});
    };
    const Group size{PropertyText::size,
                     {radio_buttons(PropertyText::dimensions_of, pnt::dimension_part,
                                    {{PropertyText::major_tabs, major_tab},
                                     {PropertyText::minor_tabs, minor_tab},
                                     {PropertyText::page_buttons, page_button}},
                                    Qt::Horizontal)
                          .on_change({ask(dimension_part_chosen)}),
                      measure(PropertyText::width, pnt::tab_width, pnt::greatest_tab_width),
                      measure(PropertyText::height, pnt::tab_height, pnt::greatest_tab_height)}};
    return {.title = PropertyText::notebook_dimensions,
            .pages = {{.groups = {{PropertyText::sample, {canvas(pnt::sample_area, sample_size)}}, size}}},
            .opening = {ask(show_sample)},
            .ok = Requests{ask(store_dimensions)},
            .help = help_on(HelpRequest::notebook_dimensions)};
}

/// For two bits of the style, of which `lowest` is the lower.
Row mode_row(const Words& label, const NumberField& field, unsigned lowest) {
    // The label is the number that the two bits form, and the value is that number shifted into
    // place. With 0x100 as the lowest bit, the choices store 0, 0x100, 0x200 and 0x300. The
    // parameter must be a single bit, or the four values would not match the pair.
    return choice(label, field, {{"0", 0}, {"1", lowest}, {"2", 2 * lowest}, {"3", 3 * lowest}});
}

}  // namespace

Form notebook_form() {
    using enum NotebookStyle;
    const Group identity{PropertyText::notebook,
                         {name_row(), buttons({{.label = PropertyText::pages_button, .opens = pages_form}})}};
    // The two ways of setting the size exclude each other: either the numbers with their note are
    // shown, or the button for the dimensions dialog. Both ways use pnt::tab_width and
    // pnt::tab_height.
    const Group tabs{
        PropertyText::tabs,
        {choice(PropertyText::side, pnt::notebook_tab_side,
                {{PropertyText::top, tabs_top},
                 {PropertyText::bottom, tabs_bottom},
                 {PropertyText::left, tabs_left},
                 {PropertyText::right, tabs_right}}),
         number(PropertyText::width, pnt::tab_width, 0, 9999).shown_if(is_tab_control()),
         number(PropertyText::height, pnt::tab_height, 0, 9999).shown_if(is_tab_control()),
         note(PropertyText::quarter_pixel_note).shown_if(is_tab_control()),
         buttons({{.label = PropertyText::dimensions_button, .opens = dimensions_form}}).shown_if(!is_tab_control())}};
    // The first mode is a plain number of four bits, 0 to 15. The others are pairs of bits
    // starting at 0x100, 0x1000 and 0x4000, the highest value being 3 times 0x4000, or 0xC000,
    // which still fits in 16 bits. The seven rows are laid out in two columns.
    const Page advanced =
        advanced_page({number(PropertyText::first_notebook_mode, pnt::first_notebook_mode, 0, 15),
                       run_time_option(PropertyText::first_option, pnt::first_notebook_option,
                                       PropertyText::first_notebook_option_tip),
                       mode_row(PropertyText::second_notebook_mode, pnt::second_notebook_mode, 0x100),
                       run_time_option(PropertyText::second_option, pnt::second_notebook_option,
                                       PropertyText::second_notebook_option_tip),
                       mode_row(PropertyText::third_notebook_mode, pnt::third_notebook_mode, 0x1000),
                       run_time_option(PropertyText::third_option, pnt::third_notebook_option,
                                       PropertyText::third_notebook_option_tip),
                       mode_row(PropertyText::fourth_notebook_mode, pnt::fourth_notebook_mode, 0x4000)},
                      2);
    return property_form(PropertyText::notebook, HelpRequest::notebook,
                         {{PropertyText::general, {identity, tabs}}, advanced});
}

Form page_form() {
    Form form =
        property_form(PropertyText::page, HelpRequest::notebook_page, {{.groups = {{.rows = page_rows(name_row())}}}});
    // The bitmap drop-down reads its names from a list in the data block, so the list is asked for
    // as the dialog opens. property_form leaves the opening empty, so this assignment discards
    // nothing.
    form.opening = {ask(list_tab_bitmaps)};
    return form;
}

}  // namespace qv::desktop
