// `QVRegisterCD` takes a `Registration`, a window's handle and a procedure pointer. From then on the window's events
// go to that procedure and not to the program that takes events. It is called with the window, the object and the
// `Lat2EventRecord`, and only while some program is taking events.
#pragma once

#include "interfaces/fields.h"

namespace qv {

inline constexpr std::string_view register_callback_program = "QVRegisterCD";

enum class Registration : std::uint8_t { remove = 0, add = 1 };

/// The detail of `EventType::scroll_request`: a key that moves the view, pressed in a window that has a callback.
enum class ScrollAction : std::uint8_t {
    line_left = 42,
    line_right = 43,
    line_up = 44,
    line_down = 45,
    left_end = 46,
    right_end = 50,
    page_up = 51,
    page_down = 52,
    top = 53,
    bottom = 54,
    document_start = 55,
    document_end = 56,
    page_left = 57,
    page_right = 58,
};

}  // namespace qv
