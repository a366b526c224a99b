#include "desktop/screens/properties/scaling_screen.h"

#include "desktop/screens/binder/rows.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/product.h"

namespace qv::desktop {
namespace {

Form scaling_form() {
    // In the order of the flags.
    const std::array<QString, 11> kinds{"Entry fields", "Multi-line fields", "Push buttons",    "Radio buttons",
                                        "Check boxes",  "List boxes",        "Selection boxes", "Scroll bars",
                                        "Group boxes",  "Notebooks",         "User controls"};
    Group sized{.title = "Sized with the selection", .columns = 2};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Row row = check(kinds[i], NumberField(pnt::scaling, i));
        if (i + 1 == kinds.size()) row = row.shown_if(is_on(pnt::dynamic_menus));
        sized.rows.push_back(row);
    }
    const Group explanation{
        .rows = {note("When a selection of several objects is sized, the kinds ticked here grow and shrink with "
                      "it. The others keep their size and only move.")}};
    return {
        .title = "Scaling", .pages = {{.groups = {sized, explanation}}}, .ok = Requests{ask(Command::scaling_changed)}};
}

}  // namespace

ScalingScreen::ScalingScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    screens.actions.offer(Item::scaling, [this] {
        slot_.build(scaling_form()).present();
        return Reply::none;
    });
}

}  // namespace qv::desktop
