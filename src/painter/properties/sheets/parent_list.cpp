#include "painter/properties/sheets/parent_list.h"

#include "interfaces/painter/data/window_properties.h"

namespace qv::painter {
namespace {

/// By the stored links: on the surface, an unclipped child does not lie inside its owner.
bool is_within(const StoredObject& window, StoreHandle ancestor, const std::vector<StoredObject>& all) {
    StoreHandle step = window.handle;
    // The count ends the walk where a damaged file has a ring.
    for (std::size_t steps = 0; step != 0 && step != ancestor && steps < all.size(); ++steps) {
        const auto found = std::ranges::find(all, step, &StoredObject::handle);
        step = found == all.end() ? 0 : found->parent;
    }
    return step == ancestor;
}

bool can_own(const StoredObject& window) {
    const ObjectClass kind = window.block.object_class();
    return (kind == ObjectClass::window || kind == ObjectClass::dialog_box) && window.block.window != 0U &&
           !is_unnamed(window.name);
}

}  // namespace

void list_parents(SheetTools& tools, const CurrentObject& object) {
    const GuiHandle list = tools.screens[pnt::parent_list];
    tools.gui.items.clear(list);
    if (object.kind != ObjectKind::message_box) tools.gui.items.append(list, pnt::desktop_parent);
    if (object.kind != ObjectKind::window) tools.gui.items.append(list, pnt::current_window_parent);

    const std::vector<StoredObject> all = tools.database.windows.all().value_or({});
    for (const StoredObject& window : all) {
        if (can_own(window) && !is_within(window, object.record, all)) tools.gui.items.append(list, window.name.view());
    }
}

Text<34> chosen_parent(Screens& screens) {
    const std::string_view name = screens[pnt::parent_name].view();
    return name == pnt::desktop_parent || name == pnt::current_window_parent ? "" : name;
}

}  // namespace qv::painter
