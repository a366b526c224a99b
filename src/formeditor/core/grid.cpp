/*
 * Rounds positions and sizes to the grid in whole numbers. Cells and spacings are raised to at
 * least 1 when set, and so are converted steps, so no division here is by zero.
 */
#include "formeditor/core/grid.h"

namespace qv::formeditor {
namespace {

GuiSize at_least_one(GuiSize size) {
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

int nearest_multiple(int value, int step) {
    // With a step of 4, 5 becomes 4, and 6, which is halfway, becomes 8.
    return (value + step / 2) / step * step;
}

int next_multiple(int value, int step) {
    return (value + step - 1) / step * step;
}

}  // namespace

void Grid::set_cell(GuiSize units, GuiSize pixels) {
    cell_ = at_least_one(units);
    pixel_cell_ = at_least_one(pixels);
}

void Grid::set_spacing(GuiSize positions, GuiSize sizes) {
    spacing_ = at_least_one(positions);
    size_spacing_ = at_least_one(sizes);
}

GuiPoint Grid::snap(GuiPoint position) const {
    return {nearest_multiple(position.x, step().width), nearest_multiple(position.y, step().height)};
}

GuiSize Grid::snap(GuiSize size) const {
    const auto on_grid = [](int value, int size_spacing, int step) {
        // The size spacing only decides whether to round up; the step is that of positions.
        return size_spacing == 1 ? value : next_multiple(value, step);
    };
    return {on_grid(nearest_multiple(size.width, pixel().width), size_spacing_.width, step().width),
            on_grid(nearest_multiple(size.height, pixel().height), size_spacing_.height, step().height)};
}

int Grid::clear_of_top(int y, int offset) const {
    // With y 3, offset 10 and step 4, the missing 7 becomes 8 and y 11, as far off the grid as
    // before.
    return y >= offset ? y : y + next_multiple(offset - y, step().height);
}

GuiSize Grid::in_units(GuiSize pixels) const {
    return at_least_one(
        {pixels.width * cell_.width / pixel_cell_.width, pixels.height * cell_.height / pixel_cell_.height});
}

}  // namespace qv::formeditor
