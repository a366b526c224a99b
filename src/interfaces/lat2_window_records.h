// The GUI interface's records for windows, menus, message boxes, resources, the pointer and tracking.
#pragma once

#include "interfaces/lat2_parm_block.h"

namespace qv {

/// A length in a two-byte field; one that does not fit becomes the nearest that does.
constexpr std::uint16_t to_word(std::int64_t value) {
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(value, 0, UINT16_MAX));
}

/// How most records begin. A window has its outer position and its client size. For buttons, entry fields, selection
/// boxes, group boxes and labels, y is the base line. A selection box's height includes its list.
struct Lat2Bounds {
    Native<std::int32_t> x;
    Native<std::int32_t> y;
    Native<std::uint16_t> width;
    Native<std::uint16_t> height;

    static constexpr Lat2Bounds of(const GuiRect& rect) {
        return {rect.x, rect.y, to_word(rect.width), to_word(rect.height)};
    }
    constexpr GuiRect rect() const { return {x, y, width, height}; }
};

enum class WindowStyle : std::uint32_t {
    title_bar = 0x1,
    system_menu = 0x2,
    menu_bar = 0x4,
    size_border = 0x8,
    minimise_button = 0x10,
    maximise_button = 0x20,
    vertical_scroll_bar = 0x40,
    horizontal_scroll_bar = 0x80,
    dialog_border = 0x100,
    border = 0x200,
    task_list = 0x400,
    clipped = 0x1000,    ///< Lives inside its parent.
    unclipped = 0x2000,  ///< Placed relative to its parent, but not inside it.
    minimised = 0x20000,
    maximised = 0x40000,
    scrolling = 0x100000,  ///< Shows a part of an area of the virtual size, and scrolls it by itself.
    keeps_scroll_bars = 0x200000,
    double_byte_status = 0x20000000,
    moves_with_owner = 0x40000000,
    visible = 0x80000000,  ///< Shown as soon as it is created.
};
using WindowStyles = NativeFlags<WindowStyle>;

/// Eight bytes that a window's creator gives it.
using WindowTag = Text<8>;

/// A window, a bitmap or an icon. The title or the resource's name is the next record.
struct Lat2ObjectRecord {
    Lat2Bounds bounds;
    WindowStyles style;
    Native<std::uint16_t> title_length;
    Native<std::uint16_t> name_length;
    Native<std::uint16_t> resource_option;
    Reserved<2> before_tag;
    WindowTag tag;
    Native<std::uint32_t> virtual_width;
    Native<std::uint32_t> virtual_height;
    Native<std::uint32_t> scroll_x;
    Native<std::uint32_t> scroll_y;
    Reserved<34> after_scroll;

    /// A window that does not scroll has its second size, as two words, in place of the virtual width.
    void set_second_size(GuiSize size) {
        const std::array<Native<std::uint16_t>, 2> words{to_word(size.width), to_word(size.height)};
        copy_padded(bytes_of(words), bytes_of(virtual_width));
    }
};
static_assert(sizeof(Lat2ObjectRecord) == 82 && offsetof(Lat2ObjectRecord, tag) == 24 &&
              offsetof(Lat2ObjectRecord, scroll_x) == 40);

enum class FrameDialogStyle : std::uint32_t { modeless = 0x1, title_bar = 0x10, system_menu = 0x20 };

/// How the record of `create_dialog` begins.
struct Lat2DialogRecord {
    Lat2Bounds bounds;
    NativeFlags<FrameDialogStyle> style;
    Native<std::uint16_t> title_length;
};

enum class UnitConversion : std::uint32_t { to_units = 0, to_pixels = 1 };

/// A point, or a pair of measures. `frame_metrics`: the border, and the top edge with its title and menu bar.
/// `control_metrics`: y is the distance from the base line to the top. `field_allowances`: the frame on each side.
struct Lat2PointRecord {
    Native<std::int32_t> x;
    Native<std::int32_t> y;
    Native<UnitConversion> conversion;
};
static_assert(sizeof(Lat2PointRecord) == 12);

struct Lat2PairRecord {
    Native<std::int32_t> x;
    Native<std::int32_t> y;
};

/// The pointer's name is the next record.
struct Lat2PointerRecord {
    Native<std::int32_t> x;
    Native<std::int32_t> y;
    Native<std::uint16_t> name_length;
};
static_assert(sizeof(Lat2PointerRecord) == 10);

namespace pointer_name {
inline constexpr std::string_view arrow = "SYS-Arrow";
inline constexpr std::string_view wait = "SYS-Wait";
inline constexpr std::string_view falling_diagonal = "SYS-NWSE";
inline constexpr std::string_view rising_diagonal = "SYS-NESW";
}  // namespace pointer_name

enum class TrackFlag : std::uint16_t {
    sizing = 0x1,
    left_edge = 0x10,
    right_edge = 0x20,
    top_edge = 0x40,
    bottom_edge = 0x80,
    inside_parent = 0x100,  ///< Always in force: the top left corner stays in the client area.
    to_the_edge = 0x200,    ///< Where whole steps cannot reach the top or left edge, the corner stops on the edge.
    refused = 0x8000,       ///< Out: the person gave up.
};
using TrackFlags = NativeFlags<TrackFlag>;

struct TrackRecord {
    Native<GuiHandle> object;      ///< For `track_object`, which ignores the bounds that it is given.
    Lat2Bounds bounds;             ///< Out, for an object: y as the object has it, and a window's outer size.
    Native<std::uint16_t> step_x;  ///< Steps count from where the rectangle starts.
    Native<std::uint16_t> step_y;
    TrackFlags flags;
    Reserved<2> before_minimum;
    Native<std::uint16_t> minimum_width;
    Native<std::uint16_t> minimum_height;
    Native<std::uint32_t> limit = UINT32_MAX;
};
static_assert(sizeof(TrackRecord) == 32 && offsetof(TrackRecord, flags) == 20);

enum class GuiMenuFlag : std::uint32_t { separator = 0x1, submenu = 0x2, checked = 0x4, disabled = 0x8 };

/// An item of the menus of the window `handle_2`. Its label is the next record: "~" marks the mnemonic, and
/// what follows a tab is shown as its key. Item 0 is the menu bar, which comes with its first item.
struct Lat2MenuItemRecord {
    Native<std::uint16_t> parent;
    Native<std::uint16_t> id;
    NativeFlags<GuiMenuFlag> flags;
    Native<std::uint16_t> count = 1;
    Native<std::uint16_t> text_length;
};
static_assert(sizeof(Lat2MenuItemRecord) == 12);

struct Lat2PopUpRecord {
    Native<std::int32_t> x;
    Native<std::int32_t> y;
    Reserved<4> before_flags;
    Native<std::uint32_t> flags = 0x100;
    Reserved<4> after_flags;
};
static_assert(sizeof(Lat2PopUpRecord) == 20);

enum class MessageButtons : std::uint8_t {
    ok = 0,
    ok_cancel = 1,
    retry_cancel = 2,
    abort_retry_ignore = 3,
    yes_no = 4,
    yes_no_cancel = 5,
    close = 6,
    enter = 7,
    enter_cancel = 8,
};

enum class MessageIcon : std::uint8_t { none = 0, question = 0x10, warning = 0x20, information = 0x30, error = 0x40 };

enum class MessageAnswer : std::uint16_t {
    none = 0,
    ok = 1,
    cancel = 2,
    abort = 3,
    retry = 4,
    ignore = 5,
    yes = 6,
    no = 7,
};

/// The answer that does the least, for when nobody gives one.
constexpr MessageAnswer cautious_answer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::ok:
    case MessageButtons::enter: return MessageAnswer::ok;
    case MessageButtons::yes_no: return MessageAnswer::no;
    case MessageButtons::abort_retry_ignore: return MessageAnswer::abort;
    default: return MessageAnswer::cancel;
    }
}

/// The style word of a message box, taken apart.
struct MessageStyle {
    MessageButtons buttons = MessageButtons::ok;
    MessageIcon icon = MessageIcon::none;
    unsigned default_button = 0;  ///< Counts from 0.

    static constexpr MessageStyle from_bits(std::uint32_t bits) {
        return {static_cast<MessageButtons>(bits & 0xF), static_cast<MessageIcon>(bits & 0x70), (bits >> 8) & 0x3};
    }
    constexpr std::uint32_t bits() const {
        constexpr std::uint32_t movable = 0x4000;
        return movable | number_of(buttons) | number_of(icon) | default_button << 8;
    }
};

/// The title and the text are the next records.
struct Lat2MessageBoxRecord {
    Native<std::uint32_t> style;
    Native<std::uint16_t> title_length;
    Native<std::uint16_t> text_length;
    Native<MessageAnswer> answer;
};
static_assert(sizeof(Lat2MessageBoxRecord) == 10);

enum class ResourceKind : std::uint16_t { icon = 5, bitmap = 7 };
using ResourceName = Text<32>;

/// The product's bitmap that stands for a picture that cannot be loaded, or that has no name.
inline constexpr std::string_view placeholder_bitmap = "QV22_Undefined_Bitmap";

/// The kind's name and an area for the `ResourceName`s follow.
struct Lat2ResourceListRecord {
    Native<ResourceKind> kind;
    Native<std::uint16_t> count;  ///< In: room for so many names, or 0 to ask how many there are.
};

struct Lat2DisplayRecord {
    Reserved<5> before_depth;
    std::uint8_t colour_depth = 0;
};
static_assert(sizeof(Lat2DisplayRecord) == 6);

enum class ClipboardFormat : std::uint16_t { text = 1 };

}  // namespace qv
