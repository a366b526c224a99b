/*
 * Ties procedures the painter calls to pop-up menus, one fixed list of entries for each kind of
 * object, and brings the actions and submenus up to date before a menu is shown. For an embedded
 * control it hands over the handle of a lasting menu instead, and a verb picked there is posted
 * with its number.
 */
#include "desktop/screens/main_window/context_menus.h"

#include "desktop/gui/adoption.h"
#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/user_controls.h"

namespace qv::desktop {
namespace {

using enum Item;

// clang-format off
std::vector<MenuEntry> for_window() {
    return {properties, object_dialog, menu_bar, font, colours, change_kind_menu, separator,
            paste, select_all, control_order, separator,
            make_first_window, hide_window, separator,
            delete_object};
}

std::vector<MenuEntry> for_dialog_box() {
    // The list of for_window() without menu_bar.
    return {properties, object_dialog, font, colours, change_kind_menu, separator,
            paste, select_all, control_order, separator,
            make_first_window, hide_window, separator,
            delete_object};
}
// clang-format on

std::vector<MenuEntry> for_control(std::initializer_list<MenuEntry> own) {
    // With {font, colours} the menu reads properties, font, colours, then the two stacking
    // commands, then copy and delete_object, with a separator before each of the last two groups.
    std::vector<MenuEntry> entries{properties};
    entries.insert(entries.end(), own);
    entries.insert(entries.end(), {separator, bring_to_front, send_to_back, separator, copy, delete_object});
    return entries;
}

}  // namespace

ContextMenus::ContextMenus(PainterScreens& screens) : screens_(screens) {
    // A change in the property viewer is a change of the screenset, as a verb is.
    screens.classes.property_viewer().on_change([this] { screens_.actions.post(Command::activex_property_changed); });
    // Each registered procedure owns its list, so the reference given to pop_up() stays valid for
    // every call.
    const auto add = [this](Procedure procedure, std::vector<MenuEntry> entries) {
        screens_.procedures.add(procedure, [this, entries = std::move(entries)] { pop_up(entries); });
    };
    add(procedure::invoke_window_cm, for_window());
    add(procedure::invoke_dbox_cm, for_dialog_box());
    add(procedure::invoke_object_cm, for_control({object_dialog, font, colours, change_kind_menu}));
    add(procedure::invoke_noname_object_cm, for_control({font, colours, change_kind_menu}));
    add(procedure::invoke_text_cm, for_control({font, colours}));
    add(procedure::invoke_bitmap_cm, for_control({object_dialog}));
    add(procedure::invoke_common_control_cm, for_control({change_kind_menu}));

    // The menu of an embedded control keeps its handle: the control's verbs are added to it after what any user
    // control offers.
    screens.procedures.add(procedure::make_special_menu, [this] {
        if (!verbs_) {
            verbs_ = std::make_unique<QMenu>(&screens_.window);
            // Connected only when the menu is made. Doing so at each call would post a picked verb
            // several times.
            QObject::connect(verbs_.get(), &QMenu::triggered, verbs_.get(),
                             [this](QAction* item) { pick_verb(*item); });
        }
        // Takes away the entries and verbs left from the previous control.
        verbs_->clear();
        add_entries(screens_, *verbs_, for_control({change_kind_menu}));
        verbs_->addSeparator();
        screens_.actions.refresh();
        refresh_submenus(*verbs_);
        screens_.gui.hover_cursor.clear();
        screens_.data[pnt::special_menu] = adopt(screens_.gui, *verbs_);
    });
}

void ContextMenus::pick_verb(const QAction& item) {
    // The signal comes for ordinary entries too. An item without data is no verb.
    if (!item.data().isValid()) return;
    const std::uint32_t command = item.data().toUInt();
    // The number is captured by value, so the posted step does not depend on the item, which a
    // later clear() may delete.
    screens_.actions.post(Command::activex_verb_chosen, [this, command] { screens_.data[pnt::chosen_verb] = command; });
}

void ContextMenus::pop_up(const std::vector<MenuEntry>& entries) {
    // popup() returns at once, so the menu must outlive this call. It is kept until the next one
    // replaces it.
    menu_ = std::make_unique<QMenu>(&screens_.window);
    add_entries(screens_, *menu_, entries);
    screens_.actions.refresh();
    refresh_submenus(*menu_);
    screens_.gui.hover_cursor.clear();
    menu_->popup(screens_.gui.events.delivered().pointer);
}

}  // namespace qv::desktop
