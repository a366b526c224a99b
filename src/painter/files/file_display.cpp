/*
 * Puts file names into shared screen fields and runs the screen procedures that use them. The
 * title comes from the current name or the untitled label, and the File menu is brought in line
 * with the recent list by changing texts and adding items. The item ids are kept between calls,
 * the files apart from the closing separator and Exit, so that a later call can change or remove
 * them.
 */
#include "painter/files/file_display.h"

#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/menu_item_text.h"
#include "painter/files/short_name.h"
#include "painter/state/blocks.h"

namespace qv::painter {
namespace {

/// The File menu's last item is named by the first word of its text, cut to this.
constexpr std::size_t longest_exit_word = 30;

}  // namespace

std::string FileDisplay::screenset_name() const {
    FileNameParts parts = FileNameParts::split(file_.name);
    parts.directory.clear();
    return file_.untitled() ? labels_[Label::untitled] : parts.join();
}

void FileDisplay::show_title() {
    screens_[pnt::shown_name] = file_.untitled() ? labels_[Label::untitled] : file_.name;
    screens_[pnt::title] = std::string(product_name) + " - " + screenset_name();
    screens_.run(procedure::update_titlebar);
}

void FileDisplay::show_saved() {
    screens_[pnt::file_origin] = pnt::FileOrigin::file;
    show_title();
    screens_.run(procedure::ss_loaded);
}

void FileDisplay::remember_file() {
    recent_.add(file_.name);
    show_recent_files();
}

void FileDisplay::show_recent_files() {
    const std::vector<std::string>& names = recent_.names();
    // With two file items and three names, the separator and Exit are deleted, the third file is
    // added and both are added again behind it. The exchange empties the list, and the empty list
    // is what makes the end of this method rebuild them.
    if (names.size() > file_items_.size()) {
        for (const Item item : std::exchange(closing_items_, {})) run(procedure::delete_menu_item, item);
    }

    const std::string directory = files_.current_directory().value_or("");
    for (unsigned i = 0; i < names.size(); ++i) {
        MenuItemText text{.label = std::to_string(i + 1) + ' ' + short_name(names[i], directory), .mnemonic_index = 0};
        if (i < file_items_.size()) {
            run(procedure::change_menu_item_text, file_items_[i], text.compose());
        } else {
            text.event = MenuItemText::recent_file_event(i + 1);
            file_items_.push_back(run(procedure::add_new_menu_item, 0, text.compose()));
        }
    }

    if (!closing_items_.empty()) return;
    if (!file_items_.empty()) closing_items_.push_back(run(procedure::add_separator, 0));
    const std::string exit = labels_[Label::exit];
    const std::string ending =
        MenuItemText{.accelerator = "F3", .event = std::string(MenuItemText::exit_event)}.compose();
    // Without a space in the label, find gives npos and the limit of 30 applies.
    const std::string word = exit.substr(0, std::min(exit.find(' '), longest_exit_word));
    closing_items_.push_back(run(procedure::add_new_menu_item, 0, word + ending));
}

// The item field carries the id both ways: it is set before the procedure runs and read
// afterwards, which is how an added item's id is obtained.
FileDisplay::Item FileDisplay::run(Procedure procedure, Item item, const std::string& text) {
    screens_[pnt::menu_item] = item;
    screens_[pnt::menu_item_text] = text;
    screens_.run(procedure);
    return screens_[pnt::menu_item];
}

}  // namespace qv::painter
