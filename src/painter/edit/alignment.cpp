#include "painter/edit/alignment.h"

#include "interfaces/painter/data/options.h"

namespace qv::painter {
namespace {

using Direction = ArrangeDirection;
using Spacing = ArrangeSpacing;
using Align = ArrangeAlignment;

constexpr std::size_t grid_option_count = std::tuple_size_v<decltype(DbHeadRecord::grid_options)>;

/// The grid's steps are two digits; no step is 0.
std::uint16_t grid_step(const Digits<2>& digits) {
    return static_cast<std::uint16_t>(std::max<unsigned>(static_cast<unsigned>(digits), 1));
}

}  // namespace

void Alignment::align() {
    ArrangeArea& area = clients_.editor.block().area<ArrangeArea>();
    area.per_line = 0;
    area.same_size = NativeFlags<SameSize>{};
    area.keep_selection_order = 0;

    switch (clients_.screens[pnt::align_reason].value()) {
    case AlignReason::arrange: {
        grid();
        area.per_line = static_cast<std::uint16_t>(clients_.screens[pnt::arrange_per_line]);
        const bool rows = clients_.screens[pnt::arrange_direction] == number_of(Direction::row);
        return arrange(rows ? Direction::row : Direction::column, Spacing::even, Align::none);
    }
    case AlignReason::help: return messages_.note(Message::arrange_help);
    case AlignReason::left_edges: return arrange(Direction::column, Spacing::keep, Align::left);
    case AlignReason::right_edges: return arrange(Direction::column, Spacing::keep, Align::right);
    case AlignReason::bottom_edges: return arrange(Direction::row, Spacing::keep, Align::bottom);
    case AlignReason::top_edges: return arrange(Direction::row, Spacing::keep, Align::top);
    case AlignReason::grid:
        if (!clients_.screens[pnt::dialog_ok]) return show_grid_options();
        grid();
        return keep_grid_options();
    case AlignReason::space_in_row: return arrange(Direction::row, Spacing::even, Align::none);
    case AlignReason::space_in_column: return arrange(Direction::column, Spacing::even, Align::none);
    case AlignReason::pack_in_column: return arrange(Direction::column, Spacing::packed, Align::none);
    case AlignReason::horizontal_centres: return arrange(Direction::column, Spacing::keep, Align::centres);
    case AlignReason::vertical_centres: return arrange(Direction::row, Spacing::keep, Align::centres);
    case AlignReason::pack_in_row: return arrange(Direction::row, Spacing::packed, Align::none);
    case AlignReason::same_width: return same_size(SameSize::width);
    case AlignReason::same_height: return same_size(SameSize::height);
    case AlignReason::centre_horizontally: return centre(CentreAxis::horizontal);
    case AlignReason::centre_vertically: return centre(CentreAxis::vertical);
    case AlignReason::sort:
        area.keep_selection_order = 1;
        return arrange(area.direction, Spacing::sorted_places, Align::none);
    }
}

void Alignment::arrange(Direction direction, Spacing spacing, Align alignment) {
    ArrangeArea& area = clients_.editor.block().area<ArrangeArea>();
    area.direction = direction;
    area.spacing = spacing;
    area.alignment = alignment;
    arrange_selection();
}

void Alignment::same_size(SameSize size) {
    // The direction is the last one used: it decides the order in which the objects are taken.
    ArrangeArea& area = clients_.editor.block().area<ArrangeArea>();
    area.same_size = NativeFlags<SameSize>(size);
    area.spacing = Spacing::keep;
    area.alignment = Align::none;
    arrange_selection();
}

void Alignment::centre(CentreAxis axis) {
    clients_.editor.block().area<ArrangeArea>().centre = axis;
    const auto centred =
        clients_.editor.act(FemFunction::selection_centre, selection_.current.handle, selection_.current.window.handle);
    if (!clients_.editor.check(centred)) return;
    document_.file.mark_changed();
    selection_.undo.set(Undoable::arrangement);
    selection_.status_line.refresh();
}

void Alignment::arrange_selection() {
    const FemStatus status =
        clients_.editor.act(FemFunction::selection_arrange, selection_.current.handle, selection_.current.window.handle)
            .error();
    clients_.editor.check(status);
    document_.file.mark_changed();
    if (status == FemStatus::outside_window) {
        take_back();
        return selection_.undo.set(Undoable::nothing);
    }
    if (status == FemStatus::ok) selection_.undo.set(Undoable::arrangement);
    selection_.status_line.refresh();
}

void Alignment::undo() {
    if (selection_.undo.what() == Undoable::nothing) return selection_.status_line.show_help(Label::nothing_to_undo);
    take_back();
    selection_.undo.set(Undoable::nothing);
}

bool Alignment::take_back() {
    const GuiHandle window = selection_.current.window.handle;
    const auto restored = clients_.editor.act(FemFunction::selection_undo, selection_.current.handle, window);
    if (!clients_.editor.check(restored)) return false;
    document_.file.mark_changed();
    selection_.controls.take_several(ObjectKind::multiple_selection, *restored, window);
    return true;
}

void Alignment::grid() {
    clients_.editor.set_grid(grid_step(clients_.screens[pnt::grid_x]), grid_step(clients_.screens[pnt::grid_y]));
    clients_.screens[pnt::grid_x] = grid_step(clients_.screens[pnt::grid_x]);
    clients_.screens[pnt::grid_y] = grid_step(clients_.screens[pnt::grid_y]);
    document_.file.mark_changed();
}

void Alignment::show_grid_options() {
    const auto header = document_.header.read();
    for (std::size_t i = 0; i < grid_option_count; ++i) {
        clients_.screens[pnt::grid_options][i] =
            header && header->grid_options_set == 1 && header->grid_options[i] != 0;
    }
}

void Alignment::keep_grid_options() {
    document_.header.update([this](DbHeadRecord& header) {
        for (std::size_t i = 0; i < grid_option_count; ++i)
            header.grid_options[i] = clients_.screens[pnt::grid_options][i] ? 1 : 0;
        header.grid_options_set = 1;
    });
}

void Alignment::bring_to_front() {
    restack(FemFunction::bring_to_front);
}

void Alignment::send_to_back() {
    restack(FemFunction::send_to_back);
}

void Alignment::restack(FemFunction function) {
    if (!selection_.current.exists() || is_top_level(selection_.current.kind)) return;
    if (clients_.editor.check(
            clients_.editor.act(function, selection_.current.handle, selection_.current.window.handle)))
        document_.file.mark_changed();
}

}  // namespace qv::painter
