/*
 * Builds a dialog of check boxes over an array of flags, one for each kind of control, and opens
 * it from the scaling menu item. The boxes are made in a loop that pairs a label with the flag of
 * the same index, and OK asks scaling_changed.
 */
#include "desktop/screens/properties/scaling_screen.h"

#include "desktop/screens/binder/rows.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/product.h"

namespace qv::desktop {
namespace {

Form scaling_form() {
    // In the order of the flags.
    const std::array<Words, 11> kinds{
        PropertyText::entry_fields,    PropertyText::multi_line_fields, PropertyText::push_buttons,
        PropertyText::radio_buttons,   PropertyText::check_boxes,       PropertyText::list_boxes,
        PropertyText::selection_boxes, PropertyText::scroll_bars,       PropertyText::group_boxes,
        PropertyText::notebooks,       PropertyText::user_controls};
    Group sized{.title = PropertyText::sized_with_the_selection, .columns = 2};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The index alone ties a label to its flag: push_buttons stands at 2 and so edits flag 2.
        // Moving a label would make it switch another kind.
        Row row = check(kinds[i], NumberField(pnt::scaling, i));
        // The last entry, user_controls at index 10, is shown only while dynamic_menus is on. A
        // kind added after it would take over this condition.
        if (i + 1 == kinds.size()) row = row.shown_if(is_on(pnt::dynamic_menus));
        sized.rows.push_back(row);
    }
    const Group explanation{.rows = {note(PropertyText::scaling_note)}};
    return {.title = PropertyText::scaling,
            .pages = {{.groups = {sized, explanation}}},
            .ok = Requests{ask(Command::scaling_changed)}};
}

}  // namespace

ScalingScreen::ScalingScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    screens.actions.offer(Item::scaling, [this] {
        slot_.build(scaling_form()).present();
        return Reply::none;
    });
}

}  // namespace qv::desktop
