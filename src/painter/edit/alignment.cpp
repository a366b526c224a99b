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
    ArrangeArea& area = editor_.block().area<ArrangeArea>();
    area.per_line = 0;
    area.same_size = NativeFlags<SameSize>{};
    area.keep_selection_order = 0;

    switch (screens_[pnt::align_reason].value()) {
    case AlignReason::arrange: {
        grid();
        area.per_line = static_cast<std::uint16_t>(screens_[pnt::arrange_per_line]);
        const bool rows = screens_[pnt::arrange_direction] == number_of(Direction::row);
        return arrange(rows ? Direction::row : Direction::column, Spacing::even, Align::none);
    }
    case AlignReason::help: return messages_.note(Message::arrange_help);
    case AlignReason::left_edges: return arrange(Direction::column, Spacing::keep, Align::left);
    case AlignReason::right_edges: return arrange(Direction::column, Spacing::keep, Align::right);
    case AlignReason::bottom_edges: return arrange(Direction::row, Spacing::keep, Align::bottom);
    case AlignReason::top_edges: return arrange(Direction::row, Spacing::keep, Align::top);
    case AlignReason::grid:
        if (!screens_[pnt::dialog_ok]) return show_grid_options();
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
    ArrangeArea& area = editor_.block().area<ArrangeArea>();
    area.direction = direction;
    area.spacing = spacing;
    area.alignment = alignment;
    arrange_selection();
}

void Alignment::same_size(SameSize size) {
    // The direction is the last one used: it decides the order in which the objects are taken.
    ArrangeArea& area = editor_.block().area<ArrangeArea>();
    area.same_size = NativeFlags<SameSize>(size);
    area.spacing = Spacing::keep;
    area.alignment = Align::none;
    arrange_selection();
}

void Alignment::centre(CentreAxis axis) {
    editor_.block().area<ArrangeArea>().centre = axis;
    const auto centred = editor_.act(FemFunction::selection_centre, current_.handle, current_.window.handle);
    if (!editor_.check(centred)) return;
    file_.mark_changed();
    undo_.set(Undoable::arrangement);
    status_line_.refresh();
}

void Alignment::arrange_selection() {
    const FemStatus status =
        editor_.act(FemFunction::selection_arrange, current_.handle, current_.window.handle).error();
    editor_.check(status);
    file_.mark_changed();
    if (status == FemStatus::outside_window) {
        take_back();
        return undo_.set(Undoable::nothing);
    }
    if (status == FemStatus::ok) undo_.set(Undoable::arrangement);
    status_line_.refresh();
}

void Alignment::undo() {
    if (undo_.what() == Undoable::nothing) return;
    take_back();
    undo_.set(Undoable::nothing);
}

bool Alignment::take_back() {
    const GuiHandle window = current_.window.handle;
    const auto restored = editor_.act(FemFunction::selection_undo, current_.handle, window);
    if (!editor_.check(restored)) return false;
    file_.mark_changed();
    controls_.take_several(ObjectKind::multiple_selection, *restored, window);
    return true;
}

void Alignment::grid() {
    editor_.set_grid(grid_step(screens_[pnt::grid_x]), grid_step(screens_[pnt::grid_y]));
    screens_[pnt::grid_x] = grid_step(screens_[pnt::grid_x]);
    screens_[pnt::grid_y] = grid_step(screens_[pnt::grid_y]);
    file_.mark_changed();
}

void Alignment::show_grid_options() {
    const auto header = header_.read();
    for (std::size_t i = 0; i < grid_option_count; ++i) {
        screens_[pnt::grid_options][i] = header && header->grid_options_set == 1 && header->grid_options[i] != 0;
    }
}

void Alignment::keep_grid_options() {
    header_.update([this](DbHeadRecord& header) {
        for (std::size_t i = 0; i < grid_option_count; ++i)
            header.grid_options[i] = screens_[pnt::grid_options][i] ? 1 : 0;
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
    if (!current_.exists() || is_top_level(current_.kind)) return;
    if (editor_.check(editor_.act(function, current_.handle, current_.window.handle))) file_.mark_changed();
}

}  // namespace qv::painter
