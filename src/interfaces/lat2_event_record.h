// What happened on a window of the GUI interface. Two handles come with the record: the window, and the object that
// the event concerns, which is the window again when it concerns no control.
#pragma once

#include "interfaces/lat2_window_records.h"

namespace qv {

enum class EventType : std::uint16_t {
    none = 0x30,
    scroll_request = 0x31,
    key = 0x36,
    mouse = 0x37,
    control = 0x38,
    menu = 0x39,
    window_state = 0x3A,
};

enum class GuiObjectType : std::uint8_t {
    window = 0,
    selection_box = 2,
    button = 3,
    group_box = 4,  ///< Never in a mouse event: a press on a group box is a press on its window.
    label = 5,
    entry_field = 6,
    list_box = 7,
    scroll_bar = 8,
    multi_line_field = 10,
    progress = 11,
    menu = 12,
    bitmap = 0x81,
    notebook = 0x82,
    ole_object = 0xFF,  ///< Only the painter says so.
};

enum class MouseAction : std::uint8_t {
    move = 0,  ///< Reported only while a button is held.
    left_press = 1,
    left_release = 2,
    left_double_click = 3,
    middle_press = 4,
    middle_release = 5,
    middle_double_click = 6,
    right_press = 7,
    right_release = 8,
    right_double_click = 9,
};

constexpr bool is_press(MouseAction action) {
    return action == MouseAction::left_press || action == MouseAction::middle_press ||
           action == MouseAction::right_press;
}

constexpr bool is_release(MouseAction action) {
    return action == MouseAction::left_release || action == MouseAction::middle_release ||
           action == MouseAction::right_release;
}

/// The position is in the client area of the event's window.
struct MouseDetail {
    Native<std::int16_t> x;
    Native<std::int16_t> y;
    MouseAction action = MouseAction::move;
    std::uint8_t button_held = 0;
    GuiObjectType object_type = GuiObjectType::window;
    Reserved<3> after_object_type;
};

enum class WindowChange : std::uint8_t {
    moved = 1,
    sized = 2,
    close_requested = 3,
    activated = 4,
    focus_gained = 6,
    focus_lost = 7,
    destroyed = 34,
};

enum class WindowState : std::uint8_t {
    normal = 0,
    transient = 1,
    restored = 0x80,
    minimised = 0x81,
    maximised = 0x82,
};

struct WindowDetail {
    Native<std::int32_t> x_or_width;
    Native<std::int32_t> y_or_height;
    WindowChange change{};
    WindowState state = WindowState::normal;
};

enum class SpecialKey : std::uint8_t { none = 0, insert = 0x10, keypad_insert = 0x20 };

struct KeyDetail {
    SpecialKey key = SpecialKey::none;
    char character = 0;
    Reserved<8> after_character;
};

/// Of a notebook's `page_turned`.
struct PageDetail {
    Native<std::uint32_t> page;
    Reserved<6> after_page;
};

enum class Notification : std::uint8_t {
    none = 0,
    page_turned = 1,  ///< From a notebook; the others are from a scroll bar.
    line_up = 1,
    line_down = 2,
    page_up = 3,
    page_down = 4,
    vertical_thumb = 6,
    line_left = 17,
    line_right = 18,
    page_left = 19,
    page_right = 20,
    horizontal_thumb = 22,
};

struct Lat2EventRecord {
    Native<std::uint32_t> no_wait;  ///< In: when not 0, an empty queue gives `EventType::none` at once.
    Native<EventType> type;
    GuiObjectType source = GuiObjectType::window;  ///< Of a control event.
    Notification notification = Notification::none;
    Reserved<2> before_position;
    Native<std::uint16_t> position;  ///< Of a scroll bar's thumb; the id of a menu item.
    Reserved<10> detail;             ///< One of the details above, by `type`.

    MouseDetail mouse() const { return load_padded<MouseDetail>(detail.bytes); }
    WindowDetail window() const { return load_padded<WindowDetail>(detail.bytes); }
    KeyDetail key() const { return load_padded<KeyDetail>(detail.bytes); }
    PageDetail page() const { return load_padded<PageDetail>(detail.bytes); }

    template <Record Detail>
    static Lat2EventRecord of(EventType type, const Detail& detail) {
        Lat2EventRecord event{.type = type};
        copy_padded(bytes_of(detail), event.detail.bytes);
        return event;
    }
};
static_assert(sizeof(Lat2EventRecord) == 22 && offsetof(Lat2EventRecord, detail) == 12 && sizeof(MouseDetail) == 10 &&
              sizeof(WindowDetail) == 10);

/// The keys that were down at the event last taken.
enum class KeyState : std::uint32_t { shift = 0x30000, control = 0x40000, alt = 0x80000 };
using KeyStates = NativeFlags<KeyState>;

}  // namespace qv
