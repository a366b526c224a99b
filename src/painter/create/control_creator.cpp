#include "painter/create/control_creator.h"

#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/selection.h"

namespace qv::painter {

bool ControlCreator::create(ObjectKind kind) {
    if (current_.window.handle == GuiHandle::none) return false;
    switch (kind) {
    case ObjectKind::bitmap: return not_available("Creating a bitmap");
    case ObjectKind::notebook:
    case ObjectKind::notebook_page: return not_available("Creating a notebook");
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
