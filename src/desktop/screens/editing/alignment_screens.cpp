/*
 * Describes two dialogs as forms and offers each as an action. Their rows are bound to fields of
 * the data block, and their requests to the painter are mostly align commands, told apart by a
 * reason. An action builds its form afresh and presents it through the one slot that both dialogs
 * share.
 */
#include "desktop/screens/editing/alignment_screens.h"

#include "desktop/screens/binder/rows.h"
#include "desktop/screens/editing/editing_text.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/properties.h"

namespace qv::desktop {
namespace {

DialogRequest align(AlignReason reason) {
    return ask(Command::align).with(pnt::align_reason, number_of(reason));
}

// The direction is stored as 1 for columns or 2 for rows. Nothing is requested when the dialog
// opens; the arrange request belongs to OK alone.
Form arrange_form() {
    const Group layout{
        .rows = {
            radio_buttons(EditingText::lay_out, pnt::arrange_direction,
                          {{EditingText::in_columns, 1}, {EditingText::in_rows, 2}}, Qt::Horizontal),
            number(EditingText::objects_per_line, pnt::arrange_per_line, 0, 99).tip(EditingText::objects_per_line_tip),
            note(EditingText::rows_and_columns_note)}};
    return {.title = EditingText::rows_and_columns,
            .pages = {{.groups = {layout}}},
            .ok = Requests{align(AlignReason::arrange)},
            .help = {align(AlignReason::help)}};
}

Form grid_form() {
    const Group steps{.title = EditingText::steps_in_pixels,
                      .rows = {number(EditingText::across, pnt::grid_x, 1, 99),
                               number(EditingText::down, pnt::grid_y, 1, 99), note(EditingText::grid_steps_note)}};
    Group kept{.title = EditingText::kept_with_the_screenset, .columns = 2};
    // The field's elements count from 0 but the labels from 1, so element 0 is shown as 1 and
    // element 3 as 4.
    for (std::size_t i = 0; i < 4; ++i) {
        kept.rows.push_back(
            check(Words(EditingText::grid_option, {QString::number(i + 1)}), NumberField(pnt::grid_options, i))
                .tip(EditingText::grid_option_tip));
    }
    const Group about{.rows = {note(EditingText::grid_options_note)}};
    // Opening and OK send the same reason, and only dialog_ok, added for OK, tells them apart.
    return {.title = EditingText::grid,
            .pages = {{.groups = {steps, kept, about}}},
            .opening = {align(AlignReason::grid)},
            .ok = Requests{align(AlignReason::grid).with(pnt::dialog_ok)},
            .help = {ask(Command::help_on_dialog).with(pnt::help_on, HelpRequest::grid)}};
}

}  // namespace

AlignmentScreens::AlignmentScreens(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    // Both handlers keep a pointer to this object, so it must live for as long as the actions can
    // call them.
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
