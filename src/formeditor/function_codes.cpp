/*
 * Splits a function code into a section, the thousands, and a place within it, and finds the kind
 * and operation for functions that the sections of controls have in common. A code goes through
 * `function_meant_by` first, which replaces one that names nothing; `section_of` relies on that,
 * as it only divides.
 */
#include "formeditor/function_codes.h"

namespace qv::formeditor {
namespace {

using enum FemFunction;

constexpr unsigned codes_per_section = 1000;

/// By section.
constexpr std::array last_functions{
    get_height_correction,   hide_all_windows,  window_idle,        dialog_show,     message_box_apply,
    button_select,           scroll_bar_select, entry_field_select, list_box_select, group_box_at_point,
    text_refresh_background, selection_centre,  selection_box_size, mle_size,        bitmap_apply,
    page_notebook,           font_apply,        ole_load,
};
// One entry for each `Section`: the last is number 17, so there must be 18. A section added at the
// end has to be named here too.
static_assert(last_functions.size() == number_of(Section::ole_objects) + 1);

struct ControlSection {
    ControlKind kind;
    std::array<FemFunction, 7> functions;  ///< By `ControlOperation`.
};

// Group boxes stand under `user_control`. The bitmap row lists no size function, so its seventh
// slot is 0, a code that `function_meant_by` turns into 1.
constexpr std::array<ControlSection, 10> control_sections{{
    {ControlKind::push_button,
     {button_create, button_delete, button_get, button_apply, button_select, button_move, button_size}},
    {ControlKind::scroll_bar,
     {scroll_bar_create, scroll_bar_delete, scroll_bar_get, scroll_bar_apply, scroll_bar_select, scroll_bar_move,
      scroll_bar_size}},
    {ControlKind::entry_field,
     {entry_field_create, entry_field_delete, entry_field_get, entry_field_apply, entry_field_select, entry_field_move,
      entry_field_size}},
    {ControlKind::list_box,
     {list_box_create, list_box_delete, list_box_get, list_box_apply, list_box_select, list_box_move, list_box_size}},
    {ControlKind::user_control,
     {group_box_create, group_box_delete, group_box_get, group_box_apply, group_box_select, group_box_move,
      group_box_size}},
    {ControlKind::selection_box,
     {selection_box_create, selection_box_delete, selection_box_get, selection_box_apply, selection_box_select,
      selection_box_move, selection_box_size}},
    {ControlKind::multi_line_entry_field, {mle_create, mle_delete, mle_get, mle_apply, mle_select, mle_move, mle_size}},
    {ControlKind::bitmap, {bitmap_create, bitmap_delete, bitmap_get, bitmap_apply, bitmap_select, bitmap_move}},
    {ControlKind::notebook,
     {notebook_create, notebook_delete, notebook_get, notebook_apply, notebook_select, notebook_move, notebook_size}},
    {ControlKind::ole_object, {ole_insert, ole_delete, ole_get, ole_apply, ole_select, ole_move, ole_size}},
}};

}  // namespace

// Keeps a code that lies between the first and the last of its section. 5000 has place 0 and
// becomes 5001, while 18001 is past section 17 and becomes `initialise`.
FemFunction function_meant_by(FemFunction code) {
    const unsigned section = number_of(code) / codes_per_section;
    // Also keeps the index into `last_functions` within the array.
    if (section >= last_functions.size()) return initialise;
    if (number_of(code) % codes_per_section != 0 && code <= last_functions[section]) return code;
    // This section's fallback is named outright instead of being computed as place 1.
    if (section == number_of(Section::all_windows)) return resize_workspace;
    return static_cast<FemFunction>(section * codes_per_section + 1);
}

Section section_of(FemFunction function) {
    return static_cast<Section>(number_of(function) / codes_per_section);
}

std::optional<ControlRequest> control_request(FemFunction function) {
    for (const ControlSection& section : control_sections) {
        const auto* const found = std::ranges::find(section.functions, function);
        if (found == section.functions.end()) continue;
        // The index becomes the operation, so each row must keep the order of the enum:
        // `list_box_apply` at index 3 gives `apply`.
        return ControlRequest{section.kind, static_cast<ControlOperation>(found - section.functions.begin())};
    }
    return std::nullopt;
}

}  // namespace qv::formeditor
