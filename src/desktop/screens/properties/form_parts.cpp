#include "desktop/screens/properties/form_parts.h"

#include "desktop/screens/properties/font_screen.h"
#include "interfaces/painter/data/font_dialog.h"
#include "interfaces/painter/data/status_line.h"

namespace qv::desktop {
namespace {

Form field_picker() {
    const ListLook look{.columns = true, .lines = 14, .characters = 42};
    return {.title = "Choose a Master Field",
            .pages = {{.groups = {{.rows = {name_list("Fields that suit this control", pnt::picked_field,
                                                      pnt::field_list, look),
                                            note("X any characters, A letters, 9 digits, S signed, C and C5 binary, "
                                                 "N and G double-byte; then the length.")}}}}},
            .opening = {ask(PropertyReason::list_fields)},
            .ok = Requests{},
            .help = help_on(HelpRequest::field_picker)};
}

/// Picking the same field again keeps its subscript.
void take_picked_field(PntDataBlock& data) {
    const std::string picked = data[pnt::picked_field].str();
    if (!data[pnt::field_reference].view().starts_with(picked + '(')) data[pnt::field_reference] = picked;
}

}  // namespace

Form property_form(const QString& kind, HelpRequest help, std::vector<Page> pages) {
    return {.title = kind + " Properties",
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
    return text("Name", pnt::object_name).tip("By which dialog refers to it: letters, digits and hyphens");
}

Row enabled_row() {
    return check("Enabled at first", pnt::enabled).tip("Otherwise it is greyed until dialog enables it");
}

Row master_field_row(const QString& tip) {
    const DialogRequest follow = ask(pnt::field_reference_typed);
    const Button choose{.label = "Choose...",
                        .enabled = is_on(pnt::fields_on_offer),
                        .opens = field_picker,
                        .afterwards = {follow.after(take_picked_field)}};
    return text("Master field", pnt::field_reference)
        .tip(tip + ".\nA field in a table takes a subscript: AMOUNT(3).")
        .on_change({follow})
        .beside({choose});
}

Row bitmap_row(const QString& label, const TextField& name, const NumberField& list, const DialogRequest& browse) {
    return drop_down(label, name, list, {.pictures = ResourceKind::bitmap, .none = "(none)"})
        .beside({{"Browse...", {browse}}});
}

Form with_font_tag(Form form) {
    const DialogRequest follow = ask(Command::font_tag_changed);
    const DialogRequest show = follow.after([](PntDataBlock& data) { data[pnt::font_tag_name] = ""; });
    form.opening.insert(form.opening.begin(), show);
    // Right after what names the object, so that its label keeps a letter of its own for the Alt key.
    std::vector<Group>& groups = form.pages.front().groups;
    groups.insert(
        groups.begin() + std::min<std::ptrdiff_t>(1, std::ssize(groups)),
        {"Font and colours",
         {drop_down("Font tag", pnt::font_tag_name, pnt::object_font_tag_list, {.whole_names = true, .characters = 20})
              .tip("The named font of the screenset that the object takes at once; the font dialog "
                   "defines them")
              .on_change({follow})
              .beside({{.label = "Font...", .opens = font_form_over_properties, .afterwards = {show}},
                       {.label = "Colours...", .requests = {ask(PropertyReason::colours)}}})}});
    return form;
}

Row run_time_option(const QString& label, const NumberField& field, const QString& kept_as) {
    return check(label, field).tip("For the run-time. The screenset keeps it as " + kept_as + '.');
}

Page advanced_page(std::vector<Row> rows, int columns) {
    return {"Advanced",
            {{"Run-time options", std::move(rows), columns},
             {.rows = {note("These are stored for the run-time, and change nothing in the painter.")}}}};
}

}  // namespace qv::desktop
