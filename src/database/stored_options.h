// The few bits of windows and controls that the database itself must understand to build an image or collect texts.
#pragma once

#include "interfaces/control_record.h"
#include "interfaces/fem_records.h"

namespace qv::database {

constexpr std::uint8_t low_byte(std::uint32_t value) {
    return static_cast<std::uint8_t>(value);
}

inline bool has_page_flag(const FsiObjectBlock& page, PageFlag flag) {
    return (page.flags.bits() & number_of(flag)) != 0;
}

/// Of an entry field.
inline bool has_frame(const ControlRecord& control) {
    constexpr std::uint32_t frame = 0x8;
    return (control.style & frame) != 0;
}

/// Of an entry field.
inline bool has_display_text(const ControlRecord& control) {
    constexpr std::uint16_t display_text = 0x4000;
    return (control.options & display_text) != 0;
}

/// The label of such a button is the names of its bitmaps.
inline bool shows_bitmaps(const ControlRecord& control) {
    constexpr std::uint32_t bitmaps = 0x200;
    return (control.style & bitmaps) != 0;
}

/// A user control that a program of the application, or an ActiveX control, stands for.
inline bool is_custom_control(const ControlRecord& control) {
    constexpr std::uint32_t custom_class = 1;
    return control.kind == ControlKind::user_control && control.style == custom_class;
}

/// Of an OLE object.
inline bool is_kept_in_file(const ControlRecord& control) {
    constexpr std::uint16_t file_mode = 0x8;
    return (control.options & file_mode) != 0;
}

inline bool is_button(ControlKind kind) {
    return kind == ControlKind::push_button || kind == ControlKind::radio_button || kind == ControlKind::check_box;
}

}  // namespace qv::database
