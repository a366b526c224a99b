/*
 * Turns the reason word into an arrangement, a centring or a grid change, and passes it to the
 * form editor. Edges, spacing, sizes and sorting all end in arrange, which also decides what undo
 * may take back. The undo state holds a single step: a successful arrangement or centring sets it,
 * and taking it back clears it. Stacking objects in front or behind goes its own way through
 * restack and leaves that step alone.
 */
#include "painter/edit/alignment.h"

#include "interfaces/painter/data/options.h"

namespace qv::painter {
namespace {

using Direction = ArrangeDirection;
using Spacing = ArrangeSpacing;
using Align = ArrangeAlignment;

// Taken from the header record, so the loops below follow its array if that grows.
constexpr std::size_t grid_option_count = std::tuple_size_v<decltype(DbHeadRecord::grid_options)>;

/// The grid's steps are two digits; no step is 0.
std::uint16_t grid_step(const Digits<2>& digits) {
    return static_cast<std::uint16_t>(std::max<unsigned>(static_cast<unsigned>(digits), 1));
}

}  // namespace

void Alignment::align() {
    switch (clients_.screens[pnt::align_reason].value()) {
    case AlignReason::arrange: {
        grid();
        const bool rows = clients_.screens[pnt::arrange_direction] == number_of(Direction::row);
        return arrange({.direction = rows ? Direction::row : Direction::column,
                        .spacing = Spacing::even,
                        .per_line = static_cast<std::uint16_t>(clients_.screens[pnt::arrange_per_line])});
    }
    case AlignReason::help: return messages_.note(Message::arrange_help);
    // The direction follows from the edge: objects below one another can share a left or right
    // edge, objects side by side a top or bottom one.
    case AlignReason::left_edges: return line_up(Direction::column, Spacing::keep, Align::left);
    case AlignReason::right_edges: return line_up(Direction::column, Spacing::keep, Align::right);
    case AlignReason::bottom_edges: return line_up(Direction::row, Spacing::keep, Align::bottom);
    case AlignReason::top_edges: return line_up(Direction::row, Spacing::keep, Align::top);
    case AlignReason::grid:
        // This reason serves two moments: without dialog_ok it fills the dialog, and with it the
        // grid and the options are taken over.
        if (!clients_.screens[pnt::dialog_ok]) return show_grid_options();
        grid();
        return keep_grid_options();
    case AlignReason::space_in_row: return line_up(Direction::row, Spacing::even, Align::none);
    case AlignReason::space_in_column: return line_up(Direction::column, Spacing::even, Align::none);
    case AlignReason::pack_in_column: return line_up(Direction::column, Spacing::packed, Align::none);
    case AlignReason::horizontal_centres: return line_up(Direction::column, Spacing::keep, Align::centres);
    case AlignReason::vertical_centres: return line_up(Direction::row, Spacing::keep, Align::centres);
    case AlignReason::pack_in_row: return line_up(Direction::row, Spacing::packed, Align::none);
    // The direction is the last one used: it decides the order in which the objects are taken.
    case AlignReason::same_width: return arrange({.same_size = NativeFlags<SameSize>(SameSize::width)});
    case AlignReason::same_height: return arrange({.same_size = NativeFlags<SameSize>(SameSize::height)});
    case AlignReason::centre_horizontally: return centre(CentreAxis::horizontal);
    case AlignReason::centre_vertically: return centre(CentreAxis::vertical);
    case AlignReason::sort: return arrange({.spacing = Spacing::sorted_places, .keep_selection_order = true});
    }
}

void Alignment::line_up(Direction direction, Spacing spacing, Align alignment) {
    arrange({.direction = direction, .spacing = spacing, .alignment = alignment});
}

void Alignment::centre(CentreAxis axis) {
    const auto centred = clients_.editor.centre(selection_.current.handle, selection_.current.window.handle, axis);
    // A failed centring leaves the file state and the undo step as they were.
    if (!clients_.editor.check(centred)) return;
    document_.file.mark_changed();
    selection_.undo.set(Undoable::arrangement);
    selection_.status_line.refresh();
}

void Alignment::arrange(const Arrangement& how) {
    const FemStatus status =
        clients_.editor.arrange(selection_.current.handle, selection_.current.window.handle, how).error();
    clients_.editor.check(status);
    document_.file.mark_changed();
    if (status == FemStatus::outside_window) {
        // The arrangement has been carried out by now, so the objects are put back, and undo is
        // emptied because nothing is left to take back.
        take_back();
        return selection_.undo.set(Undoable::nothing);
    }
    // Any other failure leaves the earlier undo step in place.
    if (status == FemStatus::ok) selection_.undo.set(Undoable::arrangement);
    selection_.status_line.refresh();
}

void Alignment::undo() {
    if (selection_.undo.what() == Undoable::nothing) return selection_.status_line.show_help(Label::nothing_to_undo);
    take_back();
    // Cleared even if restoring failed, so a second undo shows the help text instead of trying
    // again.
    selection_.undo.set(Undoable::nothing);
}

// Both callers ignore the result and reset the undo step themselves.
bool Alignment::take_back() {
    const GuiHandle window = selection_.current.window.handle;
    const auto restored = clients_.editor.undo_arrangement(selection_.current.handle, window);
    if (!clients_.editor.check(restored)) return false;
    document_.file.mark_changed();
    selection_.controls.take_several(ObjectKind::multiple_selection, *restored, window);
    return true;
}

void Alignment::grid() {
    clients_.editor.set_grid(grid_step(clients_.screens[pnt::grid_x]), grid_step(clients_.screens[pnt::grid_y]));
    // Written back so that the screen shows what is in force: a typed 0 becomes 1.
    clients_.screens[pnt::grid_x] = grid_step(clients_.screens[pnt::grid_x]);
    clients_.screens[pnt::grid_y] = grid_step(clients_.screens[pnt::grid_y]);
    document_.file.mark_changed();
}

void Alignment::show_grid_options() {
    const auto header = document_.header.read();
    for (std::size_t i = 0; i < grid_option_count; ++i) {
        // Options count only once keep_grid_options has set grid_options_set; before that, or when
        // the header cannot be read, the boxes are all off.
        clients_.screens[pnt::grid_options][i] =
            header && header->grid_options_set == 1 && header->grid_options[i] != 0;
    }
}

void Alignment::keep_grid_options() {
    document_.header.update([this](DbHeadRecord& header) {
        for (std::size_t i = 0; i < grid_option_count; ++i)
            header.grid_options[i] = clients_.screens[pnt::grid_options][i] ? 1 : 0;
        // Without this mark show_grid_options would ignore the options just stored.
        header.grid_options_set = 1;
    });
}

void Alignment::bring_to_front() {
    restack(true);
}

void Alignment::send_to_back() {
    restack(false);
}

void Alignment::restack(bool to_front) {
    // A top-level object has no place among the objects of a window, so it is left alone, as is an
    // empty selection.
    if (!selection_.current.exists() || is_top_level(selection_.current.kind)) return;
    const GuiHandle object = selection_.current.handle;
    const GuiHandle window = selection_.current.window.handle;
    const auto restacked =
        to_front ? clients_.editor.bring_to_front(object, window) : clients_.editor.send_to_back(object, window);
    if (clients_.editor.check(restacked)) document_.file.mark_changed();
}

}  // namespace qv::painter
