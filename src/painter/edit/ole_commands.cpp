#include "painter/edit/ole_commands.h"

#include "interfaces/fem_kind_areas.h"

namespace qv::painter {

void OleCommands::edit_links() {
    if (current_.window.handle == GuiHandle::none) return;
    OleArea area;
    editor_.check(editor_.act(FemFunction::ole_edit_links, GuiHandle::none, current_.window.handle, bytes_of(area)));
}

void OleCommands::insert_object() {
    OleArea area;
    act_on_current(FemFunction::ole_insert_into_site, area);
}

void OleCommands::delete_data() {
    OleArea area;
    act_on_current(FemFunction::ole_empty_site, area);
}

void OleCommands::load() {
    if (current_.kind != ObjectKind::ole_object) return;
    const auto chosen = siblings_.choose_file({.title = messaging_.labels[Label::ole_file_title],
                                               .proposal = "*.ole",
                                               .extensions = {"ole"},
                                               .owner = current_.window.handle});
    if (!chosen) return;
    OleArea area;
    // Cutting the name would load another file, or none.
    if (chosen->size() > decltype(area.file_name)::width)
        return messaging_.messages.warn(Message::file_name_not_valid, {*chosen});
    area.file_name_length = static_cast<std::uint16_t>(chosen->size());
    area.file_name = *chosen;
    act_on_current(FemFunction::ole_load, area);
}

void OleCommands::act_on_current(FemFunction function, OleArea& area) {
    if (current_.kind != ObjectKind::ole_object) return;
    editor_.block().area<OleArea>() = area;
    if (editor_.check(editor_.act(function, current_.handle, current_.window.handle, bytes_of(area)))) {
        file_.mark_changed();
    }
}

}  // namespace qv::painter
