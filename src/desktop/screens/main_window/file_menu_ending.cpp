/*
 * Lets the painter run the end of the File menu through four procedures, which take the item's
 * text and number from the data block. Each added item or separator gets a number, and the painter
 * names it by that number to change or remove it.
 */
#include "desktop/screens/main_window/file_menu_ending.h"

#include "desktop/screens/painter/screen_text.h"
#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/menu_item_text.h"

namespace qv::desktop {
namespace {

QString label_of(const MenuItemText& text) {
    const std::string_view label = text.label;
    // An index at or past the end means no mnemonic, and substr() would throw for one past it.
    // Otherwise "Exit" with index 1 becomes "E&xit".
    if (text.mnemonic_index >= label.size()) return literally(from_message(label));
    return literally(from_message(label.substr(0, text.mnemonic_index))) + '&' +
           literally(from_message(label.substr(text.mnemonic_index)));
}

Command command_of(std::string_view event) {
    // Positions count from 1, and the last one is included.
    for (unsigned position = 1; position <= recent_file_position(Command::last_recent_file); ++position) {
        if (event == MenuItemText::recent_file_event(position)) return recent_file_command(position);
    }
    return event == MenuItemText::exit_event ? Command::exit : Command::none;
}

}  // namespace

FileMenuEnding::FileMenuEnding(PainterScreens& screens, QMenu& menu) : screens_(screens), menu_(menu) {
    screens.procedures.add(procedure::add_new_menu_item, [this] { add_item(); });
    screens.procedures.add(procedure::add_separator, [this] { keep(menu_.addSeparator()); });
    screens.procedures.add(procedure::change_menu_item_text, [this] { change_text(); });
    screens.procedures.add(procedure::delete_menu_item, [this] { remove(); });
}

void FileMenuEnding::add_item() {
    const MenuItemText text = MenuItemText::parse(screens_.data[pnt::menu_item_text].view());
    const Command command = command_of(text.event);
    // The main window owns it, as it owns its other commands, so that the windows beside it are lent its keys too.
    auto* const action = new QAction(label_of(text), &screens_.window);
    QObject::connect(action, &QAction::triggered, &menu_, [this, command] { screens_.actions.post(command); });
    menu_.addAction(action);

    const bool exits = command == Command::exit;
    QList<QKeySequence> keys;
    // Put in first, Ctrl+Q is the primary shortcut, and an accelerator from the text comes second.
    if (exits) keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    if (!text.accelerator.empty()) keys << QKeySequence(from_latin1(text.accelerator));
    action->setShortcuts(keys);
    action->setStatusTip(screen_text(screens_.gui, exits ? ScreenText::exit_help : ScreenText::recent_file_help));
    keep(action);
}

void FileMenuEnding::keep(QAction* action) {
    // Numbers start at 1 and are not reused after a removal, so an old number cannot reach a newer
    // item.
    items_[++last_item_] = action;
    screens_.data[pnt::menu_item] = last_item_;
}

void FileMenuEnding::change_text() {
    const auto item = items_.find(screens_.data[pnt::menu_item]);
    if (item == items_.end()) return;
    // Only the label changes. The command and the keys stay as add_item() set them.
    item->second->setText(label_of(MenuItemText::parse(screens_.data[pnt::menu_item_text].view())));
}

void FileMenuEnding::remove() {
    // An unknown number extracts nothing. Deleting the action also takes it out of the menu.
    if (const auto item = items_.extract(screens_.data[pnt::menu_item])) delete item.mapped();
}

}  // namespace qv::desktop
