/*
 * Supplies the frame and the common rows from which the property dialogs are put together. A form
 * function passes its pages to property_form, and may then let with_font_tag edit the finished
 * form. The master field row joins typing and picking: the picker leaves its choice in the data
 * block, take_picked_field moves it into the reference, and the request that typing sends follows.
 */
#include "desktop/screens/properties/form_parts.h"

#include "desktop/screens/properties/font_screen.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/painter/data/font_dialog.h"
#include "interfaces/painter/data/status_line.h"

namespace qv::desktop {
namespace {

// OK sends no request here. The choice simply stays in pnt::picked_field until the button that
// opened the picker takes it over.
Form field_picker() {
    const ListLook look{.columns = true, .lines = 14, .characters = 42};
    return {.title = PropertyText::choose_a_master_field,
            .pages = {{.groups = {{.rows = {name_list(PropertyText::fields_that_suit_this_control, pnt::picked_field,
                                                      pnt::field_list, look)
                                                .tip(PropertyText::field_line_tip),
                                            note(PropertyText::picture_symbols_note)}}}}},
            .opening = {ask(PropertyReason::list_fields)},
            .ok = Requests{},
            .help = help_on(HelpRequest::field_picker)};
}

/// Picking the same field again keeps its subscript.
void take_picked_field(PntDataBlock& data) {
    // The bracket is part of the comparison, so that a longer name is not mistaken for the same
    // field. With ITEM picked, ITEM(3) stays as it is, while ITEMS(3) is replaced by ITEM.
    const std::string picked = data[pnt::picked_field].str();
    if (!data[pnt::field_reference].view().starts_with(picked + '(')) data[pnt::field_reference] = picked;
}

}  // namespace

// The opening is left empty for the caller to fill. A caller may also replace the OK request, but
// then has to send dialog_ok itself.
Form property_form(const Words& kind, HelpRequest help, std::vector<Page> pages) {
    return {.title = Words(PropertyText::kind_properties, {kind}),
            .pages = std::move(pages),
            .ok = Requests{ask(pnt::dialog_ok)},
            .cancel = {DialogRequest{}},
            .help = help_on(help),
            .modality = Modality::awaited};
}

Requests help_on(HelpRequest topic) {
    return {ask(pnt::help_on, topic)};
}

Row name_row() {
    return text(PropertyText::name, pnt::object_name).tip(PropertyText::name_tip);
}

Row enabled_row() {
    return check(PropertyText::enabled_at_first, pnt::enabled).tip(PropertyText::enabled_at_first_tip);
}

Row master_field_row(const Words& tip) {
    // One request serves both ways of entry. After the picker it is sent once take_picked_field
    // has written the reference, so the receiver finds the new name in place.
    const DialogRequest follow = ask(pnt::field_reference_typed);
    const Button choose{.label = PropertyText::choose,
                        .enabled = is_on(pnt::fields_on_offer),
                        .opens = field_picker,
                        .afterwards = {follow.after(take_picked_field)}};
    return text(PropertyText::master_field, pnt::field_reference)
        .tip(Words(PropertyText::master_field_tip, {tip}))
        .on_change({follow})
        .beside({choose});
}

Row bitmap_row(const Words& label, const TextField& name, const NumberField& list, const DialogRequest& browse) {
    return drop_down(label, name, list, {.pictures = ResourceKind::bitmap, .none = BinderText::none})
        .beside({{PropertyText::browse, {browse}}});
}

// The form needs at least one page, since the group goes into the first one. Whatever the opening
// already holds is kept and runs after the font tag request.
Form with_font_tag(Form form) {
    const DialogRequest follow = ask(Command::font_tag_changed);
    // The same command as for a choice by the user, but with the name blanked first, so a name
    // left in the field is not taken for a new choice. It is sent on opening and after the font
    // dialog closes, by OK or by Cancel.
    const DialogRequest show = follow.after([](PntDataBlock& data) { data[pnt::font_tag_name] = ""; });
    form.opening.insert(form.opening.begin(), show);
    // Right after what names the object, so that its label keeps a letter of its own for the Alt key.
    std::vector<Group>& groups = form.pages.front().groups;
    // With three groups the new one lands at index 1. With none the minimum gives 0, which keeps
    // the iterator within the vector.
    groups.insert(
        groups.begin() + std::min<std::ptrdiff_t>(1, std::ssize(groups)),
        {PropertyText::font_and_colours,
         {drop_down(PropertyText::font_tag, pnt::font_tag_name, pnt::object_font_tag_list,
                    {.whole_names = true, .characters = 20})
              .tip(PropertyText::object_font_tag_tip)
              .on_change({follow})
              .beside({{.label = PropertyText::font_button,
                        .opens = font_form_over_properties,
                        .afterwards = {show},
                        .after_cancel = {show}},
                       {.label = PropertyText::colours_button, .requests = {ask(PropertyReason::colours)}}})}});
    return form;
}

Row run_time_option(const Words& label, const NumberField& field, const Words& kept_as) {
    return check(label, field).tip(Words(PropertyText::run_time_option_tip, {kept_as}));
}

Row kept_run_time_option(const Words& label, const NumberField& field, const Words& kept_as) {
    const Condition never{[](const PntDataBlock&) { return false; }};
    return check(label, field).enabled_if(never).tip(Words(PropertyText::kept_run_time_option_tip, {kept_as}));
}

// The note has a group of its own, so it is not laid out among the columns of the options.
Page advanced_page(std::vector<Row> rows, int columns) {
    return {PropertyText::advanced,
            {{PropertyText::run_time_options, std::move(rows), columns},
             {.rows = {note(PropertyText::run_time_options_note)}}}};
}

}  // namespace qv::desktop
