/*
 * Edits the pages of a notebook in a working table, which is a copy of the confirmed one. Loading
 * makes the copy, confirming writes it back, and leaving empties it. The dialog has the fields of
 * one page at a time, and an edit that alters the list first builds its lines anew and then turns
 * to the page that should be shown.
 */
#include "painter/properties/notebook/page_list.h"

#include "interfaces/painter/data/notebook_properties.h"
#include "painter/properties/notebook/page_fields.h"

namespace qv::painter {

Verdict PageList::serve(PropertyReason reason) {
    switch (reason) {
    case PropertyReason::load_pages: return load();
    case PropertyReason::add_page: return add();
    case PropertyReason::update_page: return update();
    case PropertyReason::select_page: return select();
    case PropertyReason::start_page_move: move_source_ = screens_[pnt::page_position]; break;
    case PropertyReason::move_page: move(); break;
    case PropertyReason::delete_page: remove(); break;
    case PropertyReason::leave_pages: working_ = {}; break;
    case PropertyReason::confirm_pages:
        confirmed_ = working_;
        // Loading fills the confirmed table as well, so this flag alone tells that there are edits
        // to apply.
        changed_ = true;
        break;
    default: serve_tab_bitmap(tools_, reason);
    }
    return {};
}

Verdict PageList::load() {
    // The stored pages are read only the first time. Later the list opens with the edits confirmed
    // so far, which the screenset does not have yet.
    if (!confirmed_) {
        const auto stored = NotebookPages(tools_).list();
        if (!tools_.editor.check(stored)) return Refusal{};
        confirmed_.emplace(*stored);
    }
    working_ = *confirmed_;
    serve_tab_bitmap(tools_, PropertyReason::list_tab_bitmaps);
    list_pages();
    turn_to(1);
    return {};
}

Verdict PageList::add() {
    if (working_.size() >= NotebookItems::most_pages) {
        // The dialog has already cleared the fields for the new page: they go back to the page that is selected.
        turn_to(shown_);
        return Refusal::of(Message::notebook_is_full, pnt::page_position).in_dialog();
    }
    // Checked before the table is touched, so a refused name adds no page.
    const auto name = checked_name(0);
    if (!name) return name.error();
    NotebookPageRecord page{.name = *name};
    // Has to come before the fields are taken, since the free text reaches the record through the
    // field.
    if (!screens_[pnt::tab_shows_bitmap] && trim(screens_[pnt::tab_text].view()).empty()) {
        screens_[pnt::tab_text] = free_tab_text(working_.records());
    }
    take_page(screens_, page);
    working_.add(page);
    list_pages();
    turn_to(working_.size());
    return {};
}

/// The position is left as it is, since the person may have just picked the next page.
Verdict PageList::update() {
    // Nothing is shown when the list is empty, and then there is nothing to store.
    if (!working_.has(shown_)) return {};
    const auto name = checked_name(shown_);
    if (!name) {
        // The person may have picked another page already; the position goes back to the page
        // whose name was refused, as its fields are still in the dialog.
        screens_[pnt::page_position] = static_cast<std::uint16_t>(shown_);
        return name.error();
    }
    take_page(screens_, working_[shown_]);
    // The lines show names only, so other changes need no new list.
    if (std::exchange(working_[shown_].name, *name) != *name) list_pages();
    return {};
}

Verdict PageList::select() {
    // Kept in a variable because turning to a page overwrites the field, and the verdict below
    // still needs what was asked for.
    const std::size_t position = screens_[pnt::page_position];
    turn_to(working_.has(position) ? position : shown_);
    return working_.has(position) ? Verdict{} : Refusal::silent(pnt::page_position);
}

void PageList::move() {
    // The source serves for one move. A move that was never started has source 0, which no page
    // has, and only shows the current page again.
    const std::size_t source = std::exchange(move_source_, 0);
    const std::size_t target = screens_[pnt::page_position];
    if (!working_.has(source) || target == 0 || target > working_.size() + 1) return turn_to(shown_);
    const std::size_t position = working_.move(source, target);
    list_pages();
    turn_to(position);
}

void PageList::remove() {
    const std::size_t position = screens_[pnt::page_position];
    if (!working_.has(position)) return;
    working_.remove(position);
    list_pages();
    // Deleting page 3 shows page 2, and deleting page 1 shows the one that is now first. If none
    // is left, position 1 does not exist and the fields are cleared.
    turn_to(std::max<std::size_t>(position - 1, 1));
}

Result<std::string, Refusal> PageList::checked_name(std::size_t position) {
    std::string typed = screens_[pnt::page_name].str();
    // A page may go without a name, and any number of them may.
    if (typed.empty()) return typed;
    const auto name = tools_.database.names.check(typed);
    if (!name) {
        DbFailure failure = name.error();
        failure.name = typed;
        tools_.messages.show(failure);
        // The message has been shown just above, so the refusal adds none.
        return Refusal::silent(pnt::page_name);
    }
    // The name must be free among the pages in the list, and in the screenset too, unless it is
    // held there by this very page or by one that is marked as deleted.
    if (working_.bears(*name, position) || (tools_.database.names.find(*name) && !working_.frees(*name, position))) {
        return Refusal::of(Message::page_name_in_use, pnt::page_name, {*name}).in_dialog();
    }
    return *name;
}

void PageList::list_pages() {
    screens_.run(procedure::clear_pages);
    auto& lines = screens_[pnt::page_lines];
    std::uint16_t filled = 0;
    for (std::size_t position = 1; position <= working_.size(); ++position) {
        // The lines go over in batches of what the array holds: with room for 10, 23 pages make
        // runs of 10, 10 and 3. An empty list is only cleared.
        const Text<30>& name = working_[position].name;
        lines[filled++] = name.blank() ? "(Unnamed Page)" : name.view();
        if (filled < lines.size() && position < working_.size()) continue;
        screens_[pnt::page_line_count] = std::exchange(filled, 0);
        screens_.run(procedure::build_pages);
    }
    screens_[pnt::page_count] = static_cast<std::uint16_t>(working_.size());
}

void PageList::turn_to(std::size_t position) {
    shown_ = working_.has(position) ? position : 0;
    // An empty record clears the fields when no page is shown. Whatever was typed and not yet
    // taken into the table is overwritten.
    const NotebookPageRecord page = shown_ == 0 ? NotebookPageRecord{} : working_[shown_];
    screens_[pnt::page_position] = static_cast<std::uint16_t>(shown_);
    screens_[pnt::page_name] = page.name;
    show_page(screens_, page);
}

}  // namespace qv::painter
