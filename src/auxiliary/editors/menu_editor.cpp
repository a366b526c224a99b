/*
 * Copies a window's menu items into rows on a heap, lets the screen edit them there, and on
 * confirmation turns the rows back into items and stores them. `stored_` holds the items as last
 * read or written; the new rows are compared with it to carry over hidden properties and to work
 * out which names changed. A refusal at any stage puts a message in the data block and lets the
 * screen go on, so the person can correct the rows.
 */
#include "auxiliary/editors/menu_editor.h"

#include <set>

namespace qv {
namespace {

using editors::EditorMessage;

constexpr std::uint16_t help_topic = 562;

std::string upper(std::string text) {
    // The parameter is an unsigned char because `std::toupper` is undefined for negative values,
    // which a plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void MenuEditor::call(const ActbarCallBlock& block, PntToolBlock& tool) {
    tool.handing_over = 0;
    window_ = block.window;
    const auto items = menus_.items(window_);
    // When the menus cannot be read the editor still opens, with no rows and the error as its
    // message.
    stored_ = items.value_or({});
    heap_ = ScopedHeap(runtime_.heaps);
    if (!heap_) return;
    // Assigned in place, since `screen_` was built on this block and on its event. Members not
    // named here go back to their defaults, so nothing of an earlier call remains.
    data_ = {.rows = heap_.id(), .title = block.name.view()};
    if (!items) data_.message = editors::text_of(runtime_.messages, items.error());
    for (std::size_t i = 0; i < stored_.size(); ++i) {
        const MenuItem& item = stored_[i];
        const MenuRow row{.level = item.level,
                          .text = item.text,
                          .name = item.name,
                          .separator = item.flags.has(MenuItemFlag::separator)};
        // Rows lie end to end, row i at i times the size of a row; `items_from_rows` reads them
        // back by the same rule.
        static_cast<void>(heap_->put(i * sizeof row, row));
    }
    data_.row_count = static_cast<std::uint16_t>(stored_.size());
    if (!screen_.open()) {
        heap_ = {};
        return;
    }

    const auto handle = [&](EditorEvent event) -> Next {
        switch (event) {
        case EditorEvent::store: return store(tool);
        case EditorEvent::help: screen_.show_help(help_topic); return "";
        case EditorEvent::close: return std::nullopt;
        default: return "";
        }
    };
    // Its window is modal, so nothing else can take the turn; should it happen, the menus stay as they are.
    if (screen_.run(tool, editor_procedure::refresh, handle) != editors::Ending::closed) screen_.close();
    // Released only now that the screen is closed, because the screen works on these rows while it
    // is open.
    heap_ = {};
    // A run that handed over has set this flag; it is taken back because the painter keeps the
    // turn.
    tool.handing_over = 0;
}

MenuEditor::Next MenuEditor::store(PntToolBlock& tool) {
    std::string refusal;
    // The rows are checked as a whole before the database is touched, so a refusal here changes
    // nothing stored.
    const std::vector<MenuItem> items = items_from_rows(refusal);
    if (!refusal.empty()) return refuse(refusal);
    if (const auto done = store_names(items); !done) return refuse(editors::text_of(runtime_.messages, done.error()));
    if (const auto done = menus_.put_items(window_, items); !done)
        return refuse(editors::text_of(runtime_.messages, done.error()));
    stored_ = items;
    tool.screenset_changed = 1;
    // `run` sees this as a pause, not a close, since the event was a store. The close that `call`
    // then makes finds the screen already closed.
    screen_.close();
    return std::nullopt;
}

/// An item keeps what the tree does not show, such as its shortcut, from the stored item that had its name, or else
/// from the one that stood in its place.
std::vector<MenuItem> MenuEditor::items_from_rows(std::string& refusal) const {
    std::vector<MenuItem> items;
    std::set<std::string> names;
    const VirtualHeap& heap = *heap_;
    for (std::size_t i = 0; i < data_.row_count; ++i) {
        const MenuRow row = heap.get<MenuRow>(i * sizeof(MenuRow));
        const std::string text = row.text.str();
        // Capitals make the checks below ignore case: "File" and "FILE" are the same name.
        const std::string name = upper(row.name.str());
        if (!row.separator && text.empty()) {
            refusal = editors::text_of(runtime_.messages, EditorMessage::item_without_text);
            return {};
        }
        // An item may lie at most one level below the one before it, and the first must be at
        // level 0. After an item at level 1, levels 0 to 2 are accepted and 3 is refused.
        const std::uint8_t deepest = items.empty() ? 0 : static_cast<std::uint8_t>(items.back().level + 1);
        if (row.level > deepest) {
            refusal = editors::text_of(runtime_.messages, EditorMessage::item_too_deep, {text});
            return {};
        }
        // Any number of items may go without a name; only names that are given must differ.
        if (!name.empty() && !names.insert(name).second) {
            refusal = editors::text_of(runtime_.messages, EditorMessage::item_name_twice, {name});
            return {};
        }

        // An empty name would match the first unnamed item, so it goes by place instead. With A
        // and B stored and rows A and C, C is not found and takes over what B had, being second as
        // well.
        auto earlier = std::ranges::find(stored_, name, &MenuItem::name);
        if (name.empty() || earlier == stored_.end())
            earlier = i < stored_.size() ? stored_.begin() + static_cast<std::ptrdiff_t>(i) : stored_.end();
        MenuItem item = earlier != stored_.end() ? *earlier : MenuItem{};
        item.level = row.level;
        item.text = row.separator ? "" : text;
        item.name = row.separator ? "" : name;
        item.flags.set(MenuItemFlag::separator, row.separator);
        if (row.separator) item.shortcut.clear();
        // The number is kept only while the text is the same as in the stored item.
        if (earlier == stored_.end() || earlier->text != item.text) item.text_number = 0;
        items.push_back(std::move(item));
    }
    return items;
}

/// Names are removed, renamed and added one by one, so that the dialog that names them keeps up.
DbOutcome MenuEditor::store_names(std::span<const MenuItem> items) {
    std::set<std::string> before;
    std::set<std::string> after;
    for (const MenuItem& item : stored_)
        if (!item.name.empty()) before.insert(item.name);
    for (const MenuItem& item : items)
        if (!item.name.empty()) after.insert(item.name);

    std::set<std::string> renamed;
    // A name counts as renamed when the old one is gone, the new one was not there before, and
    // both stand in the same place. From A, B to A, C, B is renamed to C. From A, B to X, A, B
    // nothing is renamed, because A is still in use, and X is added below.
    for (std::size_t i = 0; i < items.size() && i < stored_.size(); ++i) {
        const std::string& old_name = stored_[i].name;
        const std::string& new_name = items[i].name;
        if (old_name.empty() || new_name.empty() || after.contains(old_name) || before.contains(new_name)) continue;
        const auto handle = menus_.find_name(window_, DbName(old_name));
        if (!handle) return handle.error();
        if (auto done = menus_.rename(window_, *handle, DbName(new_name)); !done) return done;
        // Both names are noted, so that the loops below neither remove the old one nor add the new
        // one.
        renamed.insert(old_name);
        renamed.insert(new_name);
    }
    for (const std::string& name : before) {
        if (after.contains(name) || renamed.contains(name)) continue;
        if (auto done = menus_.remove_name(window_, DbName(name)); !done) return done;
    }
    for (const std::string& name : after) {
        if (before.contains(name) || renamed.contains(name)) continue;
        if (const auto added = menus_.add_name(window_, DbName(name)); !added) return added.error();
    }
    return Done{};
}

MenuEditor::Next MenuEditor::refuse(const std::string& text) {
    data_.message = text;
    return editor_procedure::refused;
}

}  // namespace qv
