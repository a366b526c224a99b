#include "painter/create/window_creator.h"

#include "interfaces/painter/data/options.h"

namespace qv::painter {

bool WindowCreator::create(ObjectKind kind) {
    const ObjectKind around = current_.window.kind;
    const bool is_child = kind == ObjectKind::child_window || kind == ObjectKind::untitled_window;
    if (is_child && around == ObjectKind::notebook_page) return false;

    const bool has_parent =
        kind != ObjectKind::window && (around == ObjectKind::window || around == ObjectKind::dialog_box);
    const auto made =
        new_objects_.make_window(kind, has_parent ? current_.window : CurrentWindow{}, workspace_.visible_origin());
    if (!editor_.check(made)) return false;

    kind == ObjectKind::message_box ? windows_.select_message_box(made->name, made->record)
                                    : windows_.select(made->handle);
    if (needs_dialog() && !properties_.amend()) {
        discard();
        return false;
    }

    if (kind != ObjectKind::message_box) first_window_.follow(current_.name, current_.name);
    screens_.run(procedure::enable_change);
    return true;
}

/// A message box has nothing to show but its dialog, and a window cannot do without a name.
bool WindowCreator::needs_dialog() {
    return !screens_[pnt::auto_properties] || current_.kind == ObjectKind::message_box || current_.name.empty();
}

void WindowCreator::discard() {
    editor_.block().name = current_.name;
    editor_.block().record = current_.record;
    editor_.check(editor_.act(info_of(current_.kind).remove, current_.handle, GuiHandle::none));
    windows_.clear();
}

}  // namespace qv::painter
