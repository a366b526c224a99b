/*
 * Creates one control in the current window, by a path chosen from its kind. Most paths make the
 * object through the form editor, select it, and then run its property dialog unless properties
 * are put off. A cancelled dialog removes the object again, so `create` returns false and nothing
 * is left selected but the window. Removal works on the current object, which is why selection has
 * to come before `confirm` and `discard`.
 */
#include "painter/create/control_creator.h"

#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/product.h"
#include "interfaces/painter/data/selection.h"

namespace qv::painter {

bool ControlCreator::create(ObjectKind kind) {
    if (selection_.current.window.handle == GuiHandle::none) return false;
    switch (kind) {
    case ObjectKind::bitmap: return create_bitmap();
    case ObjectKind::notebook: return create_notebook();
    case ObjectKind::notebook_page: return create_page();
    case ObjectKind::ole_object: return create_ole_object();
    case ObjectKind::user_control: return create_user_control();
    // Kinds without a create function are refused here instead of reaching the form editor.
    default: return info_of(kind).create != no_function && create_plain(kind);
    }
}

bool ControlCreator::create_plain(ObjectKind kind) {
    const GuiHandle window = selection_.current.window.handle;
    const auto made = new_objects_.make_control(kind, window);
    if (!clients_.editor.check(made)) return false;

    return take({kind, made->handle, window});
}

bool ControlCreator::take(const Target& target) {
    // A selection that fails still counts as success: the object exists and stays, but no dialog
    // is shown, since `confirm` would act on whatever is current.
    if (!clients_.screens[pnt::auto_properties]) return !selection_.controls.select(target) || confirm();
    clients_.screens[pnt::group_mode] ? selection_.controls.toggle(target, true)
                                      : void(selection_.controls.select(target));
    return true;
}

bool ControlCreator::create_bitmap() {
    // No `confirm` follows, because the bitmap is created by the property dialogs themselves.
    const auto target = properties_.create_bitmap();
    if (target) selection_.controls.select(*target);
    return target.has_value();
}

/// A tab control is at home wherever the painter makes one.
bool ControlCreator::create_notebook() {
    // With dynamic menus on, the portability check is not run at all.
    return (clients_.screens[pnt::dynamic_menus] || portability_.allows(Unportable::notebook)) &&
           create_plain(ObjectKind::notebook);
}

bool ControlCreator::create_page() {
    if (selection_.current.notebook == GuiHandle::none) return false;
    const auto made = new_objects_.make_page(selection_.current.notebook);
    if (made.error() == FemStatus::too_many_pages) {
        messages_.warn(Message::notebook_is_full);
        return false;
    }
    if (!clients_.editor.check(made)) return false;

    selection_.windows.select(made->handle);
    if (clients_.screens[pnt::auto_properties] || properties_.amend()) return true;
    // Deleting the page yields the notebook that is left, and its handle and parent make it the
    // current object again. If the deletion fails, the selection stays on the page.
    const auto left = clients_.editor.delete_page(made->handle);
    if (clients_.editor.check(left)) selection_.controls.select({ObjectKind::notebook, left->handle, left->parent});
    return false;
}

bool ControlCreator::create_user_control() {
    const auto target = user_controls_.make(selection_.current.window.handle);
    // No target means nothing was made, so the result is false. A target that cannot be selected
    // gives true and is neither furnished nor confirmed.
    if (!target || !selection_.controls.select(*target)) return target.has_value();
    if (user_controls_.furnish(*target)) return confirm();
    discard();
    return false;
}

/// The object's document number is its own from here until it is deleted; a number that no object got is given
/// back. Without a number there is no name that no other object uses, so nothing is placed.
bool ControlCreator::create_ole_object() {
    if (!portability_.allows(Unportable::ole_object)) return false;
    // The number is taken only after the portability check, so a refusal uses none up.
    const auto document = ole_numbers_.take();
    if (!document) return false;

    const GuiHandle window = selection_.current.window.handle;
    OleArea area{.file_name_length = static_cast<std::uint16_t>(document->name.size()), .file_name = document->name};
    const auto made = new_objects_.make_ole_object(window, area);
    if (!made) {
        ole_numbers_.give_back(document->number);
        clients_.editor.check(made);
        return false;
    }
    // The number is filed under the object's name, which is also how `discard` releases it.
    ole_numbers_.keep(made->name, document->number);

    // The right button offers the object's verbs from the painter's own menu.
    const GuiHandle menu = clients_.screens[pnt::special_menu].value();
    if (!clients_.editor.check(clients_.editor.offer_ole_verbs(made->handle, window, area, menu))) {
        // The person was told that the insertion failed, so no half-made object stays behind to be saved.
        if (selection_.controls.select({ObjectKind::ole_object, made->handle, window})) discard();
        return false;
    }
    return take({ObjectKind::ole_object, made->handle, window});
}

bool ControlCreator::confirm() {
    const bool confirmed = properties_.amend();
    if (!confirmed) discard();
    return confirmed;
}

// Window and handle are copied first, as the later steps change the selection. The document number
// is released only when the removal succeeded; otherwise the object still exists and still needs
// it. Selecting the window comes last because kind and name are read from the current object after
// the removal.
void ControlCreator::discard() {
    const GuiHandle window = selection_.current.window.handle;
    const GuiHandle discarded = selection_.current.handle;
    if (clients_.editor.check(clients_.editor.remove(selection_.current.kind, discarded, window)) &&
        selection_.current.kind == ObjectKind::ole_object) {
        ole_numbers_.release(selection_.current.name);
    }
    clients_.editor.deselect();
    selection_.windows.select(window);
}

}  // namespace qv::painter
