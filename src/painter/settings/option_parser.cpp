/*
 * Applies one configuration entry at a time to the options, the data block, the tool block and the
 * mouse buttons. `parse` offers each entry to every group of keys, and a key that none of them
 * knows changes nothing. The caller's order of entries matters: later ones mostly overwrite
 * earlier ones, some settings can only be switched on, and a user tool's program belongs to the
 * name read before it. Values that cannot be used give way to a default or leave the setting as it
 * was.
 */
#include "painter/settings/option_parser.h"

#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/requests.h"
#include "interfaces/painter/data/screenset.h"
#include "interfaces/painter/data/user_tools.h"

namespace qv::painter {
namespace {

constexpr std::pair<std::string_view, ObjectKind> default_text_keys[] = {
    {"DEFAULT PUSH BUTTON TEXT", ObjectKind::push_button}, {"DEFAULT RADIO BUTTON TEXT", ObjectKind::radio_button},
    {"DEFAULT CHECK BOX TEXT", ObjectKind::check_box},     {"DEFAULT TEXT OBJECT TEXT", ObjectKind::text},
    {"DEFAULT GROUP BOX TEXT", ObjectKind::group_box},     {"DEFAULT WINDOW TEXT", ObjectKind::window},
    {"DEFAULT DIALOG BOX TEXT", ObjectKind::dialog_box},
};

// The keys for tab controls share their members with those for notebooks, so whichever of the two
// is read last sets the prefix for both.
constexpr std::pair<std::string_view, FemNamePrefixes::Prefix FemNamePrefixes::*> prefix_keys[] = {
    {"WINDOW PREFIX", &FemNamePrefixes::window},
    {"DIALOG BOX PREFIX", &FemNamePrefixes::dialog_box},
    {"MESSAGE BOX PREFIX", &FemNamePrefixes::message_box},
    {"NOTEBOOK PAGE PREFIX", &FemNamePrefixes::notebook_page},
    {"TAB CONTROL PAGE PREFIX", &FemNamePrefixes::notebook_page},
    {"PUSH BUTTON PREFIX", &FemNamePrefixes::push_button},
    {"RADIO BUTTON PREFIX", &FemNamePrefixes::radio_button},
    {"CHECK BOX PREFIX", &FemNamePrefixes::check_box},
    {"LIST BOX PREFIX", &FemNamePrefixes::list_box},
    {"SELECTION BOX PREFIX", &FemNamePrefixes::selection_box},
    {"ENTRY FIELD PREFIX", &FemNamePrefixes::entry_field},
    {"MLE PREFIX", &FemNamePrefixes::mle},
    {"GROUP BOX PREFIX", &FemNamePrefixes::group_box},
    {"BITMAP PREFIX", &FemNamePrefixes::bitmap},
    {"NOTEBOOK PREFIX", &FemNamePrefixes::notebook},
    {"TAB CONTROL PREFIX", &FemNamePrefixes::notebook},
    {"VERT SCROLL PREFIX", &FemNamePrefixes::vertical_scroll_bar},
    {"HORZ SCROLL PREFIX", &FemNamePrefixes::horizontal_scroll_bar},
    {"MASTER FIELD PREFIX", &FemNamePrefixes::master_field},
    {"OLE CONTROL PREFIX", &FemNamePrefixes::ole_object},
    {"USER CONTROL PREFIX", &FemNamePrefixes::user_control},
};

std::string text_or_default(const ConfigEntry& entry) {
    // The result is never empty, which the caller that takes its first character relies on.
    return entry.short_value().empty() ? "~Text" : std::string(entry.short_value());
}

/// The last two digits count. Snapping divides by the grid, so it is never 0.
Digits<2> grid_step(std::string_view digits) {
    if (!std::ranges::all_of(digits, is_digit)) return 1;
    // For `108` the digits from position 1 on are taken, which gives 8. A text of one or two
    // digits is taken whole, since the start is then 0.
    const std::string_view last_two = digits.substr(std::max<std::size_t>(digits.size(), 2) - 2);
    // `100` ends in `00` and so gives 1, as does an empty text.
    return std::max(parse_number(last_two).value_or(1), 1U);
}

}  // namespace

bool is_tool_key(std::string_view key, std::string_view ending) {
    // Numbers from 1 to 10 count, written without leading zeros: `Tool10Name` is a tool's key,
    // `Tool01Name` and `Tool11Name` are not. `Configuration` uses the same test to choose the
    // entries it replaces, so it leaves those others in the file.
    for (int number = 1; number <= 10; ++number) {
        if (key == "Tool" + std::to_string(number) + std::string(ending)) return true;
    }
    return false;
}

void OptionParser::parse(const ConfigEntry& entry) {
    // `is_yes` goes by the first letter, in either case: `Y`, `yes` and `Yes please` all switch an
    // option on, and anything else, an empty value included, counts as no.
    parse_copybook_option(entry.key, entry.is_yes());
    parse_display_option(entry.key, entry.is_yes());
    parse_behaviour_option(entry.key, entry.is_yes());
    parse_text_option(entry);
    if (entry.key.starts_with("Tool")) parse_user_tool(entry);
}

void OptionParser::parse_copybook_option(std::string_view key, bool yes) {
    CopybookOptionFlags& flags = options_.copybook;
    if (key == "DATA BLOCK FLAGS EIGHTY EIGHTS") {
        flags.level_88_flags = yes;
        data_[pnt::level_88_flags] = yes;
    } else if (key == "DATA BLOCK VX-CONSTANTS") {
        // The two kinds of constants exclude each other, and ANSI wins in either order: read
        // first, it makes this line refuse the other kind; read second, it clears that flag in its
        // own branch.
        flags.vx_constants = yes && !data_[pnt::ansi_constants];
    } else if (key == "DATA BLOCK ANSI-CONSTANTS") {
        flags.ansi_constants = yes;
        if (yes) flags.vx_constants = 0;
        if (yes) data_[pnt::ansi_constants] = true;
    } else if (key == "DATA BLOCK INDEXED BY CLAUSE") {
        flags.indexed_by_clauses = yes;
        data_[pnt::indexed_by_clauses] = yes;
    } else if (key == "INDEXED BY GROUP NAMES") {
        flags.indexed_by_group_names = yes;
    } else if (key == "PREFIX FIELDS BY SCREENSET ID") {
        // The setting is kept in three places: with the copybook flags, as the default, and in the
        // data block. They have to change together.
        flags.prefix_fields_by_id = yes;
        options_.default_prefix_fields_by_id = yes;
        data_[pnt::prefix_fields_by_id] = yes;
    }
}

/// Most of these can only leave their default: a later section cannot take them back.
void OptionParser::parse_display_option(std::string_view key, bool yes) {
    if (key == "OBJECT PALETTE" && !yes) data_[pnt::palette_hidden] = true;
    // The tool block follows the last entry, while the data block's flag on the next line can only
    // be switched on.
    if (key == "TOOL BAR") tool_.tool_bar = yes;
    if (key == "TOOL BAR" && yes) data_[pnt::tool_bar_shown] = true;
    if (key == "ALIGNMENT BAR" && yes) data_[pnt::alignment_bar_shown] = true;
    if (key == "DESKTOP MODE ON") data_[pnt::desktop_mode] = yes;
    if (key == "ISSUE PORTABILITY WARNINGS" && yes) data_[pnt::portability_warnings] = true;
    // The tools hear of the warnings as the Options menu shows them.
    if (key == "ISSUE PORTABILITY WARNINGS") tool_.portability_warnings = data_[pnt::portability_warnings] ? 1 : 0;
    if (key == "AUTO PROPERTIES" && yes) data_[pnt::auto_properties] = true;
    if (key == "SORT CURRENT BITMAP LIST" && yes) options_.sort_bitmap_list = true;
    if (key == "DISPLAY PRODUCT INFORMATION")
        data_[pnt::product_box] = yes ? ProductBox::shown : ProductBox::suppressed;
    if (key == "VX INTERNAL USE ONLY" && yes) {
        tool_.internal_use = 1;
        data_[pnt::internal_use] = true;
    }
}

void OptionParser::parse_behaviour_option(std::string_view key, bool yes) {
    if (key == "OVALION") data_[pnt::manager_option] = yes;
    if (key == "DATA PROMPTED MODE") tool_.data_prompted_mode = yes;
    if (key == "DIALOG PROMPTED MODE") tool_.dialog_prompted_mode = yes;
    if (key == "DIALOG TABLE EVENT PROMPTING") tool_.dialog_event_prompting = yes;
    if (key == "ALWAYS UPDATE PICTURE STRING") data_[pnt::always_update_picture] = yes;
    if (key == "AUTO RESIZE TO PICTURE STRING") options_.auto_resize = yes;
    if (key == "PROMPT WHEN DATABLOCK CHANGED") options_.prompt_when_data_block_changed = yes;
    if (key == "PROMPT WHEN DATABLOCK > 64K") options_.prompt_above_64k = yes;
    // Sets both options, so `AUTO RESTART SCREENSET` has to come later to differ: no, followed by
    // `AUTO RESTART` with yes, ends as yes for both. For the wizard this key switches both off.
    if (key == "AUTO RESTART") options_.restore_desktop = options_.restore_screenset = yes && !options_.for_wizard;
    // `Configuration` reads the layout only when the desktop is to be restored, so a yes here
    // brings no names back from it by itself.
    if (key == "AUTO RESTART SCREENSET") options_.restore_screenset = yes;
}

void OptionParser::parse_text_option(const ConfigEntry& entry) {
    const std::string_view key = entry.key;
    const std::string& value = entry.value;
    for (const auto& [text_key, kind] : default_text_keys) {
        // These texts come from `short_value` and fall back to `~Text` when blank, while the
        // prefixes below take the whole value, even an empty one.
        if (key == text_key) options_.default_texts[kind] = text_or_default(entry);
    }
    for (const auto& [prefix_key, prefix] : prefix_keys) {
        if (key == prefix_key) options_.name_prefixes.*prefix = value;
    }
    if (key == "DEFAULT PICTURE STRING") options_.default_picture = value.empty() ? "X(10)" : value;
    // Only the first character counts; an entry without a value gives `~`, the first of the
    // default text.
    if (key == "AUTO RESIZE CHARACTER") options_.auto_resize_character = text_or_default(entry).front();
    if (key == "DEFAULT GRID (X,Y)") parse_grid(value);
    // A `USER-DEFINED` value builds its map at once, from the buttons' actions as they are at this
    // moment.
    if (key == "MOUSE BUTTON CONFIGURATION") mouse_.set_scheme(value);
    // An empty value leaves the tag that an earlier section gave, unlike the two editors below,
    // which it clears.
    if (key == "FONT TAG" && !value.empty()) options_.font_tag = value;
    if (key == "STARTUP SCREENSET" && !value.empty()) options_.start_up_screenset = value;
    if (key == "CONNECTIONS EDITOR") options_.connections_editor = value;
    if (key == "BITMAP EDITOR") options_.bitmap_editor = value;
    if (key == "BITMAP EDITOR" && !value.empty()) {
        data_[pnt::run_text] = value;
        data_[pnt::run_text_given] = true;
    }
    if (key == "SAVE BACKUP TIME INTERVAL") {
        // A value that is no number keeps the interval set so far.
        options_.backup_interval = parse_number(entry.short_value()).value_or(options_.backup_interval);
    }
}

void OptionParser::parse_grid(std::string_view value) {
    // A word ends at a blank or a comma, or with the text when it has neither.
    const auto first_word = [](std::string_view text) { return text.substr(0, text.find_first_of(" ,")); };
    const std::string_view x = first_word(value);
    data_[pnt::grid_x] = grid_step(x);
    // One separator is skipped after x: `8,10` gives 8 and 10. For `8` alone the start would be 2
    // in a text of length 1, which `substr` answers with an exception; held to the length, it
    // leaves an empty text and y becomes 1.
    data_[pnt::grid_y] = grid_step(first_word(value.substr(std::min(x.size() + 1, value.size()))));
}

void OptionParser::parse_user_tool(const ConfigEntry& entry) {
    auto& tools = data_[pnt::user_tools];
    auto& count = data_[pnt::tool_count];
    // The number in the key does not choose the slot. Names fill the slots in the order in which
    // they are read, so a lone `Tool3Name` goes to slot 0 and is saved as `Tool1Name`.
    if (is_tool_key(entry.key, "Name")) {
        // Remembered for the `Program` entry that follows: without it, the command of a tool that
        // found no room would replace that of the last tool in the table.
        last_tool_ignored_ = count == tools.size();
        if (last_tool_ignored_) return;
        tools[count].name = entry.value;
        // The program goes to the tool named last, whatever its own number. A program ahead of
        // every name is dropped, and the test of `count` also keeps `count - 1` from falling below
        // 0.
        count += 1;
    } else if (is_tool_key(entry.key, "Program") && count > 0 && !last_tool_ignored_) {
        // A command that was cut would run something else.
        if (decltype(pnt::UserTool::command)::holds(entry.value)) tools[count - 1].command = entry.value;
    }
}

}  // namespace qv::painter
