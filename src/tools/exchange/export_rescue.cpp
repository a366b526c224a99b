/*
 * Repairs names, values, menu items and dialog lines of a screenset while it is exported, and
 * appends what it changes to the list that the caller owns. `survey` has to run before dialog
 * lines are judged, since it collects the controls that will be left out and the menu items that
 * will be written. Names replaced by `usable` are remembered, and `rename_in_dialog` goes over the
 * finished text with them, so it belongs after the last renaming. Dialog lines that cannot be kept
 * become comments instead of vanishing.
 */
#include "tools/exchange/export_rescue.h"

#include "database/client/action_bar_client.h"
#include "database/client/control_client.h"
#include "database/client/dialog_client.h"
#include "database/client/name_client.h"
#include "database/client/window_client.h"
#include "database/dialog/line_text.h"
#include "database/dialog/table_build.h"
#include "interfaces/dialog_language.h"
#include "runtime/text_services.h"
#include "tools/exchange/text_form.h"
#include "tools/exchange/vocabulary.h"

namespace qv::tools {
namespace {

constexpr bool is_letter_or_digit(char c) {
    return is_letter(c) || is_digit(c);
}

/// The word as a dialog refers to a name in it: without the at sign of a menu event and without a subscript.
std::string_view referred_name(std::string_view word) {
    // For example, "@SAVE(3)" gives "SAVE"; a word without a parenthesis is kept to its end.
    if (word.starts_with('@')) word.remove_prefix(1);
    return word.substr(0, word.find('('));
}

std::string stored_name_of(const FsiName& name) {
    return std::string(before_nul(name.view()));
}

/// The name that an operand refers to, in upper case as the parser looks it up; empty for a literal.
std::string operand_name(const PdaOperand& operand) {
    if (operand.is_literal()) return {};
    const std::string_view text = operand.view();
    // A blank or a parenthesis ends the name, so "total (2)" and "total(2)" both give "TOTAL".
    return to_upper(text.substr(0, text.find_first_of(" (")));
}

}  // namespace

void ExportRescue::survey(const std::vector<StoredObject>& windows) {
    WindowClient window_client(database_);
    ControlClient controls(database_);
    for (const StoredObject& window : windows) {
        const std::string stored_name = stored_name_of(window.name);
        // A window without the action bar flag has no menus written, whatever records it keeps.
        std::set<std::string>& items = written_menu_items_[to_upper(stored_name)];
        // The window has its entry by now even if no item is added. An empty set means that none
        // of its items is written, while a window without an entry is not judged at all by
        // `refers_to_left_out`.
        if (window.block.flags.has(ObjectFlag::action_bar)) {
            if (const auto menus = ActionBarClient(database_).items(window.handle)) {
                // The settled names are taken, not the stored ones, because dialogs are compared
                // with what the text will hold.
                for (const std::string& name : settled_names(stored_name, *menus)) {
                    if (!name.empty()) items.insert(to_upper(name));
                }
            }
        }
        // What cannot be read here fails the export when the window is written.
        if (!window_client.select(window.handle)) continue;
        const auto all = controls.all();
        if (!all) continue;
        std::set<StoreHandle> groups;
        for (const StoredControl& control : *all) {
            const std::string name = stored_name_of(control.name);
            const bool known = word_of(control_kind_words, control.record.kind.value()).has_value();
            // A column counts only after its group. With a group in slot 12, a column whose parent
            // is 12 is stray if it comes before that group in the list.
            const bool stray_column =
                control.record.kind == ControlKind::group_field && !groups.contains(control.parent);
            if (!name.empty() && (!known || stray_column)) left_out_controls_.insert(to_upper(name));
            // Entered by slot, as a column names its parent by slot.
            if (known && control.record.kind == ControlKind::control_group) groups.insert(control.slot);
        }
    }
}

std::int64_t ExportRescue::within(ExportChange::Kind kind, std::vector<std::string> what, std::int64_t value,
                                  std::int64_t lowest, std::int64_t highest, std::int64_t otherwise) {
    // Both ends belong to the range. With 1 to 255 and 255 as the substitute, 255 passes
    // unchanged, while 300 returns 255 and adds "300" and "255" after the inserts of the caller.
    if ((value >= lowest && value <= highest)) return value;
    what.push_back(std::to_string(value));
    what.push_back(std::to_string(otherwise));
    changes_.push_back({kind, std::move(what), true});
    return otherwise;
}

std::string ExportRescue::usable(std::string name) {
    if (name.empty() || check_name(name) == NameVerdict::valid) return name;
    // A damaged name that comes up again gets the same replacement, and its change is listed once.
    if (const auto found = renamed_.find(name); found != renamed_.end()) return found->second;

    // Each byte that a name may not hold becomes an X, which also gives it a letter and sound ends.
    std::string fixed = name.substr(0, longest_name);
    // For example, "A?B" becomes "AXB".
    for (char& c : fixed) {
        if (!is_letter_or_digit(c) && c != '-' && c != '_') c = 'X';
    }
    // A hyphen or underscore is allowed inside but not at the ends: "-AB_" becomes "XABX".
    if (!is_letter_or_digit(fixed.front())) fixed.front() = 'X';
    if (!is_letter_or_digit(fixed.back())) fixed.back() = 'X';
    // The last character gives way when the name is already at its full length.
    if (check_name(fixed) != NameVerdict::valid) fixed = "X" + fixed.substr(0, longest_name - 1);

    std::string candidate = fixed;
    // If "AXB" is taken, "AXB-2" is tried, then "AXB-3". The stem is cut to make room for the
    // suffix, so a name of full length loses two characters for "-2".
    for (unsigned n = 2; taken(candidate); ++n) {
        const std::string suffix = "-" + std::to_string(n);
        candidate = fixed.substr(0, longest_name - suffix.size()) + suffix;
    }
    renamed_[name] = candidate;
    change(ExportChange::name_renamed, {name, candidate});
    return candidate;
}

std::string ExportRescue::name_for_unnamed(const std::string& stem, ExportChange::Kind kind) {
    std::string candidate = stem;
    // The first unnamed window becomes "WINDOW" and the next "WINDOW-2", provided that no other
    // name takes these.
    for (unsigned n = 2; taken(candidate); ++n) candidate = stem + "-" + std::to_string(n);
    // Remembered here because the name is not put into the database, where `taken` would otherwise
    // have to find it.
    given_.insert(candidate);
    change(kind, {candidate});
    return candidate;
}

bool ExportRescue::taken(const std::string& name) {
    // Names handed out during this export are held only in these two collections, so they are
    // compared as well as the names in the database, without regard to case.
    for (const auto& [stored, given] : renamed_) {
        if (equal_ignoring_case(given, name)) return true;
    }
    for (const std::string& given : given_) {
        if (equal_ignoring_case(given, name)) return true;
    }
    return bool(NameClient(database_).find(DbName(name)));
}

/// The names of the records that name the window's menu items, in the order of the name heap.
std::vector<std::string> ExportRescue::menu_item_records(const std::string& stored_name) {
    NameClient names(database_);
    const auto window = names.find(DbName(stored_name));
    if (!window) return {};
    const RecordHandle qualifier = window->handle;
    std::vector<std::string> found;
    for (auto name = names.next(); name; name = names.next(name->handle)) {
        if (name->kind != NameKind::action_bar_item) continue;
        const ConstBytes stored = bytes_of(name->name);
        // The stored name is the item's name, filled up to `longest_name` bytes, followed by the
        // handle of its window. Comparing the rest with this window's handle passes over the items
        // of other windows.
        if (!std::ranges::equal(stored.subspan(longest_name), bytes_of(qualifier))) continue;
        const std::string_view text = as_text(stored.first(longest_name));
        found.emplace_back(trim_right(text.substr(0, text.find('\0'))));
    }
    return found;
}

std::vector<std::string> ExportRescue::settled_names(const std::string& stored_name,
                                                     const std::vector<MenuItem>& items) {
    // Two passes settle the names. First each item claims the record that has its name, and only
    // then do the others choose among what is left, so a damaged item cannot take a record that a
    // later item names correctly. With records SAVE and QUIT and three items called SAVE, the
    // first keeps SAVE, the second takes QUIT and the third becomes SAVE-2.
    std::vector<std::string> unclaimed = menu_item_records(stored_name);
    std::vector<std::string> settled(items.size());
    std::vector<std::string> written;  ///< In upper case.
    std::vector<std::size_t> astray;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& name = items[i].name;
        // An item without a name claims no record and stays empty in the result.
        if (name.empty()) continue;
        const auto record = std::ranges::find_if(
            unclaimed, [&](const std::string& stored) { return equal_ignoring_case(stored, name); });
        if (record == unclaimed.end()) {
            astray.push_back(i);
            continue;
        }
        // A record serves one item only, so a second item with the same name goes astray.
        unclaimed.erase(record);
        settled[i] = name;
        written.push_back(to_upper(name));
    }
    const auto in_use = [&](const std::string& name) { return std::ranges::count(written, to_upper(name)) != 0; };
    for (const std::size_t i : astray) {
        // A damaged name mostly differs from its record in a letter or two: each item takes the nearest record.
        const std::string& stored = items[i].name;
        // Among records equally near, the first in the order of the name heap wins. With no record
        // left the result is the end, and the item keeps its stored name.
        const auto nearest = std::ranges::min_element(
            unclaimed, {}, [&](const std::string& record) { return letters_apart(stored, record); });
        std::string name = stored;
        if (nearest != unclaimed.end()) {
            name = *nearest;
            unclaimed.erase(nearest);
        }
        // An item that no record explains keeps its name, with a number when an item before it has it.
        const std::string base = name.substr(0, longest_name);
        for (unsigned n = 2; in_use(name); ++n) {
            const std::string suffix = "-" + std::to_string(n);
            name = base.substr(0, longest_name - suffix.size()) + suffix;
        }
        written.push_back(to_upper(name));
        settled[i] = name;
    }
    return settled;
}

void ExportRescue::settle_menu_names(const std::string& stored_name, std::vector<MenuItem>& items,
                                     const std::string& whose) {
    const std::vector<std::string> settled = settled_names(stored_name, items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The comparison respects case, but an item that matched its record apart from case was
        // settled under its own spelling, so it is not listed as a change.
        if (settled[i] == items[i].name) continue;
        change(ExportChange::menu_item_renamed, {whose, items[i].name, settled[i]});
        items[i].name = settled[i];
    }
}

void ExportRescue::leave_out(ExportChange::Kind kind, std::string whose, std::string what) {
    change(kind, {std::move(whose), std::move(what)});
}

void ExportRescue::keep_usable_lines(const DialogOwner& owner, std::vector<DbPdaRecord>& lines,
                                     const std::string& whose) {
    DialogClient dialog(database_);
    const bool own = owner.level == DialogLevel::screenset;
    bool event_refused = false;
    for (DbPdaRecord& line : lines) {
        // A comment passes as it is and does not end a refused event.
        if (line.is_comment()) continue;
        // Each event is judged afresh, whatever became of the one before it.
        if (line.is_event()) event_refused = false;
        if (!event_refused) {
            // Checked as the import reads it, from its text.
            const auto as_read = dialog::split_line(dialog::text_of_line(line));
            const bool sound = as_read && dialog.check(owner, *as_read);
            // A line stays if the screenset accepts it or it uses a name that will be renamed, and
            // in either case only if it names nothing that the text leaves out.
            if ((sound || refers_to_renamed(line)) && !(as_read && refers_to_left_out(owner, *as_read))) continue;
            // The statements of a refused event would otherwise join the one before it.
            event_refused = line.is_event();
            // The text is taken before the line is turned into a comment, so the person sees it as
            // it was.
            const std::string refused = dialog::text_of_line(line);
            if (own) {
                change(ExportChange::screenset_dialog_line_commented, {refused});
            } else {
                change(ExportChange::dialog_line_commented, {whose, refused});
            }
        }
        // Also reached by the statements under a refused event, which are not listed. An event
        // refused with two statements below it gives three comments and one listed change.
        dialog::comment_out_line(line);
    }
}

bool ExportRescue::refers_to_renamed(const DbPdaRecord& line) {
    const std::string words = dialog::text_of_line(line);
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t end = std::min(words.find(' ', at), words.size());
        const std::string_view word = referred_name(std::string_view(words).substr(at, end - at));
        at = end + 1;
        // A valid name is never renamed, so only damaged words are looked up. The database is
        // asked, not `renamed_`, so the answer does not depend on whether `usable` has met the
        // name yet.
        if (word.empty() || check_name(word) == NameVerdict::valid) continue;
        if (NameClient(database_).find(DbName(word))) return true;
    }
    return false;
}

bool ExportRescue::refers_to_left_out(const DialogOwner& owner, const DbPdaRecord& line) {
    using enum dialog::OperandFlag;
    if (!line.is_statement()) return false;
    const dialog::Function* function = dialog::find_function(to_upper(line.function_name.view()));
    if (!function) return false;
    constexpr dialog::OperandFlags any_control{window_or_control, button, list, scroll_bar};
    std::string window;  ///< The window that the operand before names, for a menu item.
    // Stops at the shorter of the two: the operands that the function describes and those that the
    // line has room for.
    for (std::size_t i = 0; i < function->operands.size() && i < line.operands.size(); ++i) {
        const dialog::OperandFlags allowed = function->operands[i];
        const std::string name = operand_name(line.operands[i]);
        if (name.empty()) continue;
        if (!(allowed & any_control).empty() && left_out_controls_.contains(name)) return true;
        // A menu item is looked up in the window that an earlier operand named. For MAIN followed
        // by SAVE, SAVE must be among the written items of MAIN; without a known window the item
        // is not judged.
        if (allowed.has(menu_item) && !window.empty()) {
            const auto items = written_menu_items_.find(window);
            if (items != written_menu_items_.end() && !items->second.contains(name)) return true;
        }
        // Set after the checks, so it serves the next operand. A literal or empty operand was
        // skipped above and leaves the window as it was.
        window = name != "$WINDOW" ? name : own_window_name(owner);
    }
    return false;
}

std::string ExportRescue::own_window_name(const DialogOwner& owner) {
    // The screenset's own dialog has no window of its own.
    if (owner.level == DialogLevel::screenset) return {};
    const auto window = WindowClient(database_).read(owner.window);
    // A window that cannot be read gives an empty name, and menu items are then not judged.
    return window ? to_upper(stored_name_of(window->name)) : std::string();
}

std::string ExportRescue::rename_in_dialog(std::string text) const {
    if (renamed_.empty()) return text;
    std::map<std::string, std::string> by_upper;
    // Dialogs may write a name in another case than the stored one, so the lookup goes by upper
    // case.
    for (const auto& [stored, given] : renamed_) by_upper[to_upper(stored)] = given;

    std::string renamed_text;
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view row = std::string_view(text).substr(start, end - start);
        start = end + 1;
        // Only rows of the dialog that parse into exactly one word are rewritten; the others are
        // copied as they stand.
        const auto line = row.starts_with("dialog ") ? TextLine::parse(row, number) : std::nullopt;
        if (!line || line->words().size() != 1) {
            renamed_text.append(row).push_back('\n');
            continue;
        }
        // Blanks separate the words of a dialog line, and stay as they are.
        std::string dialog_text = line->words().front();
        std::string out;
        // The text is cut at each single blank, so two blanks in a row give an empty word between
        // them and both come out again.
        for (std::size_t at = 0; at < dialog_text.size();) {
            const std::size_t word_end = std::min(dialog_text.find(' ', at), dialog_text.size());
            std::string word = dialog_text.substr(at, word_end - at);
            const std::string_view name = referred_name(word);
            // Only the name within the word is exchanged: with "A?B" renamed to "AXB", "@A?B(2)"
            // becomes "@AXB(2)".
            if (const auto found = by_upper.find(to_upper(name)); !name.empty() && found != by_upper.end()) {
                const std::size_t from = word.find(name);
                word.replace(from, name.size(), found->second);
            }
            out += word;
            if (word_end < dialog_text.size()) out += ' ';
            at = word_end + 1;
        }
        // The parsed word is written out through `LineWriter`, as the row was taken apart by
        // `TextLine`.
        renamed_text += LineWriter("dialog").word(out).str();
    }
    return renamed_text;
}

}  // namespace qv::tools
