// What the property dialogs have in common.
#pragma once

#include "desktop/screens/binder/list_rows.h"
#include "desktop/screens/binder/rows.h"
#include "desktop/screens/properties/property_forms.h"
#include "interfaces/painter/data/properties.h"

namespace qv::desktop {

/// `kind` is the first part of its title.
Form property_form(const Words& kind, HelpRequest help, std::vector<Page> pages);

inline DialogRequest ask(PropertyReason reason) {
    return ask(pnt::property_reason, reason);
}
Requests help_on(HelpRequest topic);

Row name_row();
Row enabled_row();
/// With the button of the field picker.
Row master_field_row(const Words& tip);
/// `browse` asks for a file to add to the list.
Row bitmap_row(const Words& label, const TextField& name, const NumberField& list, const DialogRequest& browse);
/// The font tag of the object, on the first page.
Form with_font_tag(Form form);
Page advanced_page(std::vector<Row> rows, int columns = 1);
/// A switch that the run-time reads and the painter only stores, and where the screenset keeps it.
Row run_time_option(const Words& label, const NumberField& field, const Words& kept_as);
/// A run-time option that the painter shows as it is stored but cannot tick, since applying the dialog clears it.
Row kept_run_time_option(const Words& label, const NumberField& field, const Words& kept_as);

}  // namespace qv::desktop
