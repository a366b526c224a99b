#include "painter/create/control_creator.h"

#include "interfaces/painter/data/main_window.h"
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
    case ObjectKind::ole_object: return create_ole_object();
    case ObjectKind::user_control: return create_user_control();
    default: return info_of(kind).create != no_function && create_plain(kind);
    }
}

bool ControlCreator::create_plain(ObjectKind kind) {
    const GuiHandle window = current_.window.handle;
    const auto made = new_objects_.make_control(kind, window);
    if (!editor_.check(made)) return false;

    return take({kind, made->handle, window});
}

bool ControlCreator::take(const Target& target) {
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

/// The object's document number is its own from here until it is deleted; a number that no object got is given
/// back. Without a number there is no name that no other object uses, so nothing is placed.
bool ControlCreator::create_ole_object() {
    if (!portability_.allows(Unportable::ole_object)) return false;
    const auto document = ole_numbers_.take();
    if (!document) return false;

    const GuiHandle window = current_.window.handle;
    OleArea area{.file_name_length = static_cast<std::uint16_t>(document->name.size()), .file_name = document->name};
    const auto made = new_objects_.make_ole_object(window, area);
    if (!made) {
        ole_numbers_.give_back(document->number);
        editor_.check(made);
        return false;
    }
    ole_numbers_.keep(window, made->handle, document->number);

    // The right button offers the object's verbs from the painter's own menu.
    area.verb_argument = number_of(screens_[pnt::special_menu].value());
    editor_.block().area<OleArea>() = area;
    if (!editor_.check(editor_.act(FemFunction::ole_set_verbs, made->handle, window, bytes_of(area)))) return false;
    return take({ObjectKind::ole_object, made->handle, window});
}

bool ControlCreator::confirm() {
    const bool confirmed = properties_.amend();
    if (!confirmed) discard();
    return confirmed;
}

void ControlCreator::discard() {
    const GuiHandle window = current_.window.handle;
    const GuiHandle discarded = current_.handle;
    if (editor_.check(editor_.act(info_of(current_.kind).remove, discarded, window)) &&
        current_.kind == ObjectKind::ole_object) {
        ole_numbers_.release(discarded);
    }
    editor_.deselect();
    windows_.select(window);
}

}  // namespace qv::painter
