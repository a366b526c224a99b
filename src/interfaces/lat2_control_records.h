// The GUI interface's records for controls. Where a record has a text length, the text is the next record.
#pragma once

#include "interfaces/lat2_window_records.h"

namespace qv {

/// The style bits of all kinds. The low bits mean different things to different kinds.
enum class ControlStyle : std::uint32_t {
    fitted = 0x100,  ///< Its size comes from its content.
    starts_group = 0x20000,
    flat = 0x800000,
    disabled = 0x40000000,

    button_tab_stop = 0x4,
    button_bitmap = 0x200,  ///< The text names bitmaps, each ended by a line feed; the first is shown.

    field_auto_tab = 0x4,
    field_frame = 0x8,
    field_read_only = 0x10,
    field_horizontal_scroll = 0x20,
    field_word_wrap = 0x40,

    list_no_vertical_scroll = 0x1,
    list_no_horizontal_scroll = 0x2,
    list_tab_stop = 0x4,
    list_columns = 0x8,
    list_any_height = 0x10,

    selection_auto_tab = 0x1,
};
using ControlStyles = NativeFlags<ControlStyle>;

enum class ButtonKind : std::uint8_t {
    push = 0,
    manual_check_box = 1,
    check_box = 2,
    manual_radio = 3,
    radio = 4,
};

struct Lat2ButtonRecord {
    Lat2Bounds bounds;
    Native<std::uint16_t> id;
    ButtonKind kind = ButtonKind::push;
    std::uint8_t state = 0;  ///< 1: the default push button; a check box or radio button that is on.
    ControlStyles style;
    Native<std::uint16_t> text_length;
};
static_assert(sizeof(Lat2ButtonRecord) == 22);

enum class Orientation : std::uint8_t { horizontal = 0, vertical = 1 };

/// With no `handle`, it is about a scroll bar of the window `handle_2`.
struct Lat2ScrollBarRecord {
    Lat2Bounds bounds;
    Native<std::uint16_t> id;
    Reserved<1> before_orientation;
    Orientation orientation = Orientation::horizontal;
    ControlStyles style;
    Native<std::uint16_t> minimum;
    Native<std::uint16_t> maximum;
    Native<std::uint16_t> position;  ///< For `set_scroll_steps`: the line step.
    Native<std::uint16_t> page;
};
static_assert(sizeof(Lat2ScrollBarRecord) == 28);

enum class FieldLayout : std::uint8_t { plain = 0, left = 1, right = 2, centred = 3, multi_line = 4 };

struct Lat2FieldRecord {
    Lat2Bounds bounds;
    Native<std::uint16_t> id;
    Native<std::uint16_t> maximum_length;
    Native<std::uint16_t> text_length;
    Reserved<1> before_layout;
    FieldLayout layout = FieldLayout::plain;
    ControlStyles style;
    Reserved<10> after_style;
};
static_assert(sizeof(Lat2FieldRecord) == 34 && offsetof(Lat2FieldRecord, style) == 20);

struct Lat2ListRecord {
    Lat2Bounds bounds;
    Native<std::uint16_t> id;
    Reserved<1> before_attributes;
    std::uint8_t attributes = 0;
    ControlStyles style;
};
static_assert(sizeof(Lat2ListRecord) == 20);

enum class SelectionBoxType : std::uint8_t { simple = 0, drop_down = 1, drop_down_list = 2, fixed_list = 3 };

struct Lat2SelectionBoxRecord {
    /// In `type_bits`: an option that the painter keeps for the run-time; its dialog ticks it while the bit is clear.
    static constexpr std::uint8_t run_time_option = 0x8;

    Lat2Bounds bounds;
    Native<std::uint16_t> id;
    Native<std::uint16_t> maximum_length;
    Native<std::uint16_t> text_length;
    std::uint8_t type_bits = 0;  ///< A `SelectionBoxType` in the two low bits.
    Reserved<1> before_style;
    ControlStyles style;
    Reserved<2> before_list_rows;
    Native<std::uint16_t> list_rows = 10;
    Reserved<8> after_list_rows;

    SelectionBoxType type() const { return static_cast<SelectionBoxType>(type_bits & 0x3); }
};
static_assert(sizeof(Lat2SelectionBoxRecord) == 36 && offsetof(Lat2SelectionBoxRecord, list_rows) == 26);

enum class ItemPlacement : std::uint16_t { at_position = 0, append = 2, append_and_select = 3 };

/// An item of a list box or a selection box; every item function serves both.
struct Lat2ItemRecord {
    Native<ItemPlacement> placement;
    Native<std::int16_t> position;  ///< Counts from 0; -1 is none.
    Native<std::uint16_t> text_length;
};
static_assert(sizeof(Lat2ItemRecord) == 6);

/// `top` is the title's base line, and `bottom` lies the box's height below it.
struct Lat2GroupBoxRecord {
    Native<std::int32_t> left;
    Native<std::int32_t> top;
    Native<std::int32_t> right;
    Native<std::int32_t> bottom;
    Native<std::uint16_t> text_length;
};
static_assert(sizeof(Lat2GroupBoxRecord) == 18);

/// A text that is a control of its own.
struct Lat2LabelRecord {
    Native<std::int32_t> x;
    Native<std::int32_t> y;
    Native<std::uint16_t> text_length;
};
static_assert(sizeof(Lat2LabelRecord) == 10);

struct Lat2ProgressRecord {
    Lat2Bounds bounds;
    Reserved<4> before_text_length;
    Native<std::uint16_t> text_length;
    Native<std::uint16_t> percent;
};
static_assert(sizeof(Lat2ProgressRecord) == 20);

/// Of a notebook's style, the bits that change how it is drawn. With none of them the tabs are on top.
enum class NotebookStyle : std::uint32_t { tabs_right = 0x10, tabs_left = 0x20, tabs_top = 0x40, tabs_bottom = 0x80 };
using NotebookStyles = NativeFlags<NotebookStyle>;

struct Lat2NotebookRecord {
    Native<std::int32_t> x;
    Native<std::int32_t> y;
    Native<std::int32_t> width;
    Native<std::int32_t> height;
    NotebookStyles style;
    Native<std::uint16_t> id;
    Reserved<6> after_id;
};
static_assert(sizeof(Lat2NotebookRecord) == 28);

/// The first record of `notebook_request`; the request's own records follow it.
enum class NotebookRequest : std::uint32_t {
    insert_page = 4296,
    remove_page = 4297,
    attach_window = 4298,
    set_tab_text = 4299,
    set_dimensions = 4300,
    move = 4301,
    resize = 4303,
    set_style = 4307,
    page_area = 4308,
    page_window = 4309,
    turn_to_page = 4310,
};

enum class NotebookPart : std::uint32_t { major_tab = 0x1, minor_tab = 0x2, page_button = 0x100 };

enum class PageId : std::uint32_t { none = 0 };

enum class TabFlag : std::uint32_t {
    status_text = 0x1,
    single_page = 0x2,
    major_tab = 0x40,
    minor_tab = 0x80,
    text_tab = 0x400,
    bitmap_tab = 0x800,  ///< The tab's text names a bitmap.
};
using TabFlags = NativeFlags<TabFlag>;

enum class PagePosition : std::uint32_t { last = 0x2, first = 0x4, after = 0x8, before = 0x10 };

struct Lat2PageRecord {
    Native<PageId> page;
    Native<GuiHandle> window;
    Native<std::uint32_t> flags;  ///< `TabFlags`; for `set_style`, `NotebookStyles`.
    Native<PagePosition> position;
    Reserved<4> after_position;
};
static_assert(sizeof(Lat2PageRecord) == 20);

/// In: a notebook's rectangle. Out: its pages' rectangle, inside the notebook.
struct Lat2PageAreaRecord {
    Native<std::int32_t> x;
    Native<std::int32_t> y;
    Native<std::int32_t> width;
    Native<std::int32_t> height;
    Native<std::uint32_t> wants_page = 1;
    Reserved<2> after_wants_page;
};
static_assert(sizeof(Lat2PageAreaRecord) == 22);

}  // namespace qv
