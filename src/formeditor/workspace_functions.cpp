#include "formeditor/workspace_functions.h"

#include "formeditor/core/gui_failures.h"
#include "formeditor/selection/font_functions.h"

namespace qv::formeditor {

FemStatus WorkspaceFunctions::initialise(const Call& call) {
    FemParmBlock& block = call.block;
    InitialisationArea& area = block.area<InitialisationArea>();
    const Workspace& workspace = surface_.workspace;
    const bool starting = workspace.handle() == GuiHandle::none;
    if (starting) {
        if (const FemStatus status = start(call); failed(status)) return status;
    }
    block.object = workspace.handle();
    block.parent = workspace.holder();
    area.workspace_width = to_word(workspace.size_at_start().width);
    area.workspace_height = to_word(workspace.size_at_start().height);
    // The caller asks for a workspace of the size as made; in characters that may be told in pixels.
    if (starting && area.mode != CoordinateMode::none) resize(call);
    area.mode = workspace.counts_characters() ? CoordinateMode::characters : CoordinateMode::graphical;
    area.screen_width = to_word(workspace.screen().width);
    area.screen_height = to_word(workspace.screen().height);
    if (area.test_notebooks) area.notebook_test = notebook_test_;
    area.ole = false;
    return selector_.start();
}

FemStatus WorkspaceFunctions::resize(const Call& call) {
    InitialisationArea& area = call.block.area<InitialisationArea>();
    if (surface_.workspace.counts_characters() && area.mode == CoordinateMode::graphical) {
        area.workspace_width = to_word(area.workspace_width / character_cell.width);
        area.workspace_height = to_word(area.workspace_height / character_cell.height);
    }
    surface_.gui.windows.resize(surface_.workspace.handle(), {area.workspace_width, area.workspace_height});
    return FemStatus::ok;
}

FemStatus WorkspaceFunctions::set_grid(const Call& call) {
    GridArea grid = call.block.area<GridArea>();
    if (surface_.workspace.counts_characters()) grid.x = grid.y = 1;
    take_grid({grid.x, grid.y}, {grid.size_x, grid.size_y});

    auto header = surface_.store.header();
    if (!header) return passed_on(header.error());
    header->x_units = grid.x;
    header->y_units = grid.y;
    header->second_x_units = grid.size_x;
    header->second_y_units = grid.size_y;
    return passed_on(surface_.store.put_header(*header));
}

FemStatus WorkspaceFunctions::get_grid(const Call& call) {
    GridArea& grid = call.block.area<GridArea>();
    if (surface_.workspace.counts_characters()) {
        grid = {.x = 1, .y = 1, .size_x = 1, .size_y = 1, .cell_width = 1, .cell_height = 1};
        return FemStatus::ok;
    }
    const auto header = surface_.store.header();
    if (!header) return passed_on(header.error());
    grid.x = header->x_units;
    grid.y = header->y_units;
    grid.size_x = header->second_x_units;
    grid.size_y = header->second_y_units;
    grid.cell_width = to_word(surface_.grid.pixel_cell().width);
    grid.cell_height = to_word(surface_.grid.pixel_cell().height);
    take_grid({grid.x, grid.y}, {grid.x, grid.y});
    return FemStatus::ok;
}

FemStatus WorkspaceFunctions::start(const Call& call) {
    const FemParmBlock& block = call.block;
    const InitialisationArea& area = block.area<InitialisationArea>();
    GuiClient& gui = surface_.gui;
    surface_.instance = block.instance;
    gui.caller.set_instance(block.instance);
    const auto interface = gui.system.join();
    gui.caller.on_failure(
        [this](Lat2Function function, Lat2Status status) { report_gui_failure(surface_, function, status); });
    if (!interface) {
        report_gui_failure(surface_, Lat2Function::join, interface.error());
        return FemStatus::not_created;
    }

    const GuiRect place{block.geometry.x, block.geometry.y, static_cast<std::uint16_t>(block.geometry.width),
                        static_cast<std::uint16_t>(block.geometry.height)};
    const FemStatus status = surface_.workspace.create(*interface, block.parent, block.dialog_reference, place);
    if (failed(status)) return status;
    surface_.marks.start(area.window_extensions, block.parent);

    surface_.fonts.use(Fonts::default_font);
    surface_.grid.set_cell({interface->character_width, interface->character_height},
                           gui.fonts.cell().value_or(character_cell));
    const ScreensetHeader header = surface_.store.header().value_or({});
    take_grid({header.x_units, header.y_units}, {header.second_x_units, header.second_y_units});

    surface_.sizes.samples = area.samples;
    surface_.sizes.field_sample.assign(block.sample_length, block.sample_character);
    measure_default_sizes(surface_, Measuring::at_start);
    surface_.sizes.list_box_correction += 2 * surface_.grid.pixel().height;
    if (area.test_notebooks) notebook_test_ = notebooks_.test(surface_.workspace.handle());
    return FemStatus::ok;
}

void WorkspaceFunctions::take_grid(GuiSize positions, GuiSize sizes) {
    if (!surface_.workspace.counts_characters()) surface_.grid.set_spacing(positions, sizes);
}

}  // namespace qv::formeditor
