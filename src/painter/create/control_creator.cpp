#include "painter/create/control_creator.h"

#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/product.h"
#include "interfaces/painter/data/selection.h"

namespace qv::painter {

bool ControlCreator::create(ObjectKind kind) {
    if (current_.window.handle == GuiHandle::none) return false;
    switch (kind) {
    case ObjectKind::bitmap: return create_bitmap();
    case ObjectKind::notebook: return create_notebook();
    case ObjectKind::notebook_page: return create_page();
    case ObjectKind::ole_object: return not_available("Creating an OLE object");
    case ObjectKind::user_control: return create_user_control();
    default: return info_of(kind).create != no_function && create_plain(kind);
    }
}

bool ControlCreator::create_plain(ObjectKind kind) {
    const GuiHandle window = current_.window.handle;
    const auto made = new_objects_.make_control(kind, window);
    if (!editor_.check(made)) return false;

    const Target target{kind, made->handle, window};
    if (!screens_[pnt::auto_properties]) return !controls_.select(target) || confirm();
    screens_[pnt::group_mode] ? controls_.toggle(target, true) : void(controls_.select(target));
    return true;
}

bool ControlCreator::create_bitmap() {
    const auto target = properties_.create_bitmap();
    if (target) controls_.select(*target);
    return target.has_value();
}

/// A tab control is at home wherever the painter makes one.
bool ControlCreator::create_notebook() {
    return (screens_[pnt::dynamic_menus] || portability_.allows(Unportable::notebook)) &&
           create_plain(ObjectKind::notebook);
}

bool ControlCreator::create_page() {
    if (current_.notebook == GuiHandle::none) return false;
    const auto made = new_objects_.make_page(current_.notebook);
    if (made.error() == FemStatus::too_many_pages) {
        messages_.warn(Message::notebook_is_full);
        return false;
    }
    if (!editor_.check(made)) return false;

    windows_.select(made->handle);
    if (screens_[pnt::auto_properties] || properties_.amend()) return true;
    const auto left = editor_.act(FemFunction::page_delete, made->handle, GuiHandle::none);
    if (editor_.check(left)) controls_.select({ObjectKind::notebook, left->handle, left->parent});
    return false;
}

bool ControlCreator::create_user_control() {
    const auto target = user_controls_.make(current_.window.handle);
    if (!target || !controls_.select(*target)) return target.has_value();
    if (user_controls_.furnish(*target)) return confirm();
    discard();
    return false;
}

bool ControlCreator::not_available(std::string_view feature) {
    messages_.report_not_available(feature);
    return false;
}

bool ControlCreator::confirm() {
    const bool confirmed = properties_.amend();
    if (!confirmed) discard();
    return confirmed;
}

void ControlCreator::discard() {
    const GuiHandle window = current_.window.handle;
    editor_.check(editor_.act(info_of(current_.kind).remove, current_.handle, window));
    editor_.deselect();
    windows_.select(window);
}

}  // namespace qv::painter
