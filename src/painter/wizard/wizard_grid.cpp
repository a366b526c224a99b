#include "painter/wizard/wizard_grid.h"

#include "database/client/control_client.h"
#include "interfaces/painter/data/user_controls.h"

namespace qv::painter {

void WizardGrid::add(const CurrentWindow& window, std::size_t column_count, ConstBytes columns) {
    screens_[pnt::activex_class] = grid_class;
    if (!database_.windows.select(window.record)) return;
    const auto stored = ControlClient(database_.program).next(0, ControlKind::user_control);
    if (!stored) return;
    // It becomes the current object, as a control that is picked does.
    if (!controls_.select_by_record(stored->slot, window.handle) || current_.handle == GuiHandle::none) return;
    const GuiHandle control = current_.handle;

    const auto pixels = [](std::int16_t units) { return static_cast<std::int16_t>(units / units_per_pixel); };
    const FemGeometry& geometry = editor_.geometry();
    placement_ = {.class_text = grid_class};
    placement_.x = pixels(geometry.x);
    placement_.y = pixels(geometry.y);
    placement_.width = pixels(geometry.width);
    placement_.height = pixels(geometry.height);

    call(OcxFunction::open_container, window.handle);
    call(OcxFunction::create_from_buffer, control, bytes_of(placement_));
    // A grid that a wizard fills takes its defaults now, and is saved once its columns are there.
    call(OcxFunction::grid_defaults, control, bytes_of(placement_));
    define_columns(control, column_count, columns);
    const std::uint32_t size = call(OcxFunction::place_control, control, bytes_of(placement_));
    activex_.save_data(window.handle, control, grid_class, size);
}

/// Each entry is a head and the heading whose length the head gives. The entries end with the block, whatever
/// their count says.
void WizardGrid::define_columns(GuiHandle control, std::size_t count, ConstBytes columns) {
    constexpr std::size_t head_size = sizeof(GridColumnHead);
    for (std::size_t at = 0; count > 0 && at + head_size <= columns.size(); --count) {
        const GridColumnHead head = *load<GridColumnHead>(columns.subspan(at));
        const std::size_t length = head_size + head.heading_length;
        if (at + length > columns.size()) return;

        ByteBuffer entry(columns.begin() + static_cast<std::ptrdiff_t>(at),
                         columns.begin() + static_cast<std::ptrdiff_t>(at + length));
        // The wizard counts its columns from 1.
        --entry[0];
        call(OcxFunction::grid_columns, control, entry);
        at += length;
    }
}

std::uint32_t WizardGrid::call(OcxFunction function, GuiHandle control, ConstBytes text) {
    ProgocxParmBlock request{.function = function, .control = control};
    const Bytes into = bytes_of(request).subspan(offsetof(ProgocxParmBlock, text));
    std::ranges::copy(text.first(std::min(text.size(), into.size())), into.begin());
    siblings_.call("PROGOCX", {bytes_of(request)});
    return request.data_size;
}

}  // namespace qv::painter
