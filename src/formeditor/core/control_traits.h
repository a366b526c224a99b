// What a control's record says about it, whatever its kind.
#pragma once

#include "interfaces/control_record.h"
#include "interfaces/fem_codes.h"
#include "interfaces/lat2_control_records.h"

namespace qv::formeditor {

/// Bits of a control's style that the form editor itself acts on. A group box or user control has none: its style
/// is its class.
namespace control_style {
inline constexpr std::uint32_t button_group_start = number_of(ControlStyle::button_tab_stop);
inline constexpr std::uint32_t field_frame = number_of(ControlStyle::field_frame);
inline constexpr std::uint32_t fits_content = number_of(ControlStyle::fitted);
inline constexpr std::uint32_t group_start = number_of(ControlStyle::starts_group);
/// For the run-time alone. On the design surface every control is drawn as usable.
inline constexpr std::uint32_t starts_disabled = number_of(ControlStyle::disabled);
}  // namespace control_style

constexpr bool has_bits(std::uint32_t word, std::uint32_t bits) {
    return (word & bits) != 0;
}

constexpr std::uint32_t with_bits(std::uint32_t word, std::uint32_t bits, bool on) {
    return on ? word | bits : word & ~bits;
}

/// The other kinds only tie a list box to its columns.
constexpr bool has_window(const ControlRecord& control) {
    return control.kind >= ControlKind::push_button && control.kind <= ControlKind::ole_object;
}

constexpr bool is_button(const ControlRecord& control) {
    return control.kind >= ControlKind::push_button && control.kind <= ControlKind::check_box;
}

constexpr bool is_group_box(const ControlRecord& control) {
    return control.kind == ControlKind::user_control && control.style == 0U;
}

/// Also an ActiveX control or a sample of a common control.
constexpr bool is_user_control(const ControlRecord& control) {
    return control.kind == ControlKind::user_control && control.style != 0U;
}

constexpr bool is_vertical(const ControlRecord& scroll_bar) {
    return scroll_bar.options == 1;
}

/// Whether the GUI interface, not the record, says how large the control is.
constexpr bool fits_content(const ControlRecord& control) {
    const bool can = control.kind != ControlKind::user_control && control.kind != ControlKind::notebook;
    return can && has_bits(control.style, control_style::fits_content);
}

constexpr void stop_fitting_content(ControlRecord& control) {
    if (fits_content(control)) control.style = control.style & ~control_style::fits_content;
}

constexpr ControlStyles stored_style(const ControlRecord& control) {
    return ControlStyles::from_bits(control.style);
}

/// The style that the control's window is made with.
constexpr ControlStyles shown_style(const ControlRecord& control) {
    return ControlStyles::from_bits(control.style & ~control_style::starts_disabled);
}

constexpr FemObjectType object_type_of(const ControlRecord& control) {
    switch (control.kind) {
    case ControlKind::push_button: return FemObjectType::push_button;
    case ControlKind::radio_button: return FemObjectType::radio_button;
    case ControlKind::check_box: return FemObjectType::check_box;
    case ControlKind::entry_field: return FemObjectType::entry_field;
    case ControlKind::list_box: return FemObjectType::list_box;
    case ControlKind::scroll_bar:
        return is_vertical(control) ? FemObjectType::vertical_scroll_bar : FemObjectType::horizontal_scroll_bar;
    case ControlKind::selection_box: return FemObjectType::selection_box;
    case ControlKind::multi_line_entry_field: return FemObjectType::mle;
    case ControlKind::bitmap: return FemObjectType::bitmap;
    case ControlKind::notebook: return FemObjectType::notebook;
    case ControlKind::ole_object: return FemObjectType::ole_object;
    default: return FemObjectType::group_box;
    }
}

}  // namespace qv::formeditor
