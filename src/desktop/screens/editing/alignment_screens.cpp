#include "desktop/screens/editing/alignment_screens.h"

#include "desktop/screens/binder/rows.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/properties.h"

namespace qv::desktop {
namespace {

DialogRequest align(AlignReason reason) {
    return ask(Command::align).with(pnt::align_reason, number_of(reason));
}

Form arrange_form() {
    const Group layout{
        .rows = {radio_buttons("Lay out", pnt::arrange_direction, {{"In columns", 1}, {"In rows", 2}}, Qt::Horizontal),
                 number("Objects per line", pnt::arrange_per_line, 0, 99)
                     .tip("How many objects go in a column or row before the next begins; 0 puts all in one."),
                 note("The objects keep their order and are spaced evenly.")}};
    return {.title = "Rows and Columns",
            .pages = {{.groups = {layout}}},
            .ok = Requests{align(AlignReason::arrange)},
            .help = {align(AlignReason::help)}};
}

Form grid_form() {
    const Group steps{.title = "Steps, in pixels",
                      .rows = {number("Across", pnt::grid_x, 1, 99), number("Down", pnt::grid_y, 1, 99),
                               note("Objects are placed and sized in these steps.")}};
    Group kept{.title = "Kept with the screenset", .columns = 2};
    for (std::size_t i = 0; i < 4; ++i) {
        kept.rows.push_back(check(QString("Grid option %1").arg(i + 1), NumberField(pnt::grid_options, i))
                                .tip("Stored in the screenset's header as it is"));
    }
    const Group about{.rows = {note("The screenset keeps these four options as they are; they change nothing in the "
                                    "painter.")}};
    return {.title = "Grid",
            .pages = {{.groups = {steps, kept, about}}},
            .opening = {align(AlignReason::grid)},
            .ok = Requests{align(AlignReason::grid).with(pnt::dialog_ok)},
            .help = {ask(Command::help_on_dialog).with(pnt::help_on, HelpRequest::grid)}};
}

}  // namespace

AlignmentScreens::AlignmentScreens(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    screens.actions.offer(Item::arrange, [this] {
        slot_.build(arrange_form()).present();
        return Reply::none;
    });
    screens.actions.offer(Item::grid, [this] {
        slot_.build(grid_form()).present();
        return Reply::none;
    });
}

}  // namespace qv::desktop
