// Windows and controls in the run-time image: an entry of the object table for each, which leads to its record.
// Offsets inside a record count from the record's first byte. Geometry is as the screenset stores it.
#pragma once

#include "interfaces/run_time_image.h"
#include "interfaces/stored_items.h"

namespace qv {

enum class ImageObjectKind : std::uint8_t {
    none = 0,
    window = 1,
    entry_field = 2,
    radio_button = 3,
    push_button = 4,
    check_box = 5,
    list_box = 6,
    scroll_bar = 7,
    dialog_box = 8,
    message_box = 9,
    user_control = 10,
    column = 11,
    selection_box = 12,
    bitmap = 13,
    notebook = 14,
    page = 15,
    ole_object = 16,
};

struct ImageObjectEntry {
    static constexpr std::uint16_t desktop = 0xFFFF;

    ImageObjectKind kind = ImageObjectKind::none;
    ImageWord field;
    ImageOffset record;
    ImageWord length;  ///< Of the record and what follows it, a window's controls included; modulo 65,536.
    ImageOffset dialog;
    ImageWord parent;            ///< A window, a column's list box, `desktop` or 0.
    ImageWord next_sibling;      ///< Of the same kind and parent.
    ImageWord previous_sibling;  ///< Likewise.
    ImageWord next;              ///< A window and its controls form a ring.
    ImageWord previous;          ///< 0 for a window without controls.
    ImageWord name;
    std::uint8_t font = 0;
    ImageWord text_number;
    BigEndian<std::uint32_t> occurrence;
    std::uint8_t foreground = 0;
    std::uint8_t background = 0;
    Reserved<6> reserved;
};
static_assert(sizeof(ImageObjectEntry) == 40 && offsetof(ImageObjectEntry, name) == 23);

struct ImagePoint {
    BigEndian<std::int32_t> x;
    BigEndian<std::int32_t> y;
};

struct ImageRectangle {
    ImagePoint origin;
    ImageWord width;
    ImageWord height;
};

enum class ImageWindowFlag : std::uint8_t { relative_to_parent = 1, run_time_mark = 2 };

/// Also for a dialog box and a page.
struct ImageWindowRecord {
    static constexpr std::uint32_t has_menus = 0x04000000;  ///< Added to the style.

    ImageRectangle rectangle;
    ImageWord second_width;
    ImageWord second_height;
    BigEndian<std::uint32_t> style;
    Reserved<1> before_option;
    std::uint8_t run_time_option = 0;
    ImageWord title_length;
    ImageWord text_list_length;
    std::uint8_t icon_name_length = 0;
    ImageWord title;
    ImageWord text_list;
    ImageWord action_bar;
    ImageWord icon_name;
    ImageWord first_window;
    Reserved<4> after_first_window;
    ImageWord first_push_button;
    ImageWord first_radio_button;
    ImageWord first_check_box;
    ImageWord first_list_box;
    ImageWord first_scroll_bar;
    ImageWord first_entry_field;
    Reserved<4> after_first_entry_field;
    ImageWord first_selection_box;
    ImageWord first_notebook;
    ImageWord first_bitmap;
    ImageWord first_ole_object;
    Reserved<15> before_flags;
    Flags<ImageWindowFlag> flags;
};
static_assert(sizeof(ImageWindowRecord) == 81 && offsetof(ImageWindowRecord, first_window) == 35);

/// Directly behind a page's window record. The status text and the tab's text follow without separators: only the
/// status text has its length here, so the tab's text runs to the record's next part or its end.
struct ImagePageTab {
    enum class Face : std::uint16_t { none = 0, text = 4, bitmap = 8 };
    enum class Rank : std::uint16_t { none = 0, major_tab = 0x4000, minor_tab = 0x8000 };

    ImageWord notebook;
    BigEndian<Face> face;
    BigEndian<Rank> rank;
    ImageWord status_length;
};
static_assert(sizeof(ImagePageTab) == 8);

/// The title and the message follow.
struct ImageMessageBoxRecord {
    BigEndian<std::uint32_t> style;
    ImageWord title_length;
    ImageWord message_length;
    Reserved<12> reserved;
};
static_assert(sizeof(ImageMessageBoxRecord) == 20);

/// The normalised picture follows, and then the display text behind its length byte.
struct ImageEntryFieldRecord {
    static constexpr std::uint8_t multi_line = 15;  ///< In place of a picture class.

    ImageRectangle rectangle;  ///< With the frame, if there is one.
    BigEndian<std::uint32_t> style;
    ImageWord capacity;
    std::uint8_t picture_class = 0;
    Reserved<1> after_picture_class;
    std::uint8_t has_display_text = 0;
    std::uint8_t format = 0;
    std::uint8_t display = 0;
    std::uint8_t picture_length = 0;
    std::uint8_t alignment = 0;
    std::uint8_t field_option = 0;
    Reserved<4> after_field_option;
    std::uint8_t display_option = 0;
    Reserved<5> reserved;
};
static_assert(sizeof(ImageEntryFieldRecord) == 36 && offsetof(ImageEntryFieldRecord, display_option) == 30);

/// The label follows.
struct ImageButtonRecord {
    ImageRectangle rectangle;
    BigEndian<std::uint32_t> style;
    std::uint8_t push_option = 0;
    ImageWord label_length;
    Reserved<12> reserved;
};
static_assert(sizeof(ImageButtonRecord) == 31);

struct ImageListBoxRecord {
    ImageRectangle rectangle;
    std::uint8_t selection_mode = 0;
    BigEndian<std::uint32_t> style;
    ImageWord first_column;
    ImageOffset items;  ///< Four bytes of length, and the items.
    Reserved<6> reserved;
};
static_assert(sizeof(ImageListBoxRecord) == 29);

struct ImageScrollBarRecord {
    ImageRectangle rectangle;
    std::uint8_t vertical = 0;
    BigEndian<std::uint32_t> style;
    ScrollRange range;
    Reserved<12> reserved;
};
static_assert(sizeof(ImageScrollBarRecord) == 41);

/// The normalised picture follows.
struct ImageSelectionBoxRecord {
    ImageRectangle rectangle;
    BigEndian<std::uint32_t> style;
    ImageWord capacity;
    std::uint8_t picture_class = 0;
    std::uint8_t box_type = 0;
    Reserved<2> after_box_type;
    std::uint8_t display = 0;
    std::uint8_t picture_length = 0;
    ImageOffset items;  ///< As for a list box.
    std::uint8_t format = 0;
    Reserved<1> after_format;
    std::uint8_t display_option = 0;
    std::uint8_t field_option = 0;
    Reserved<4> reserved;
};
static_assert(sizeof(ImageSelectionBoxRecord) == 36 && offsetof(ImageSelectionBoxRecord, items) == 24);

/// The class text follows, and then the saved data. A group box has its right and bottom edges for a size.
struct ImageUserControlRecord {
    ImagePoint origin;
    BigEndian<std::uint32_t> width;
    BigEndian<std::uint32_t> height;
    ImageWord text_length;
    ImageWord control_class;  ///< 0 for a group box.
    BigEndian<std::uint32_t> saved_data_length;
    Reserved<6> reserved;
};
static_assert(sizeof(ImageUserControlRecord) == 30);

/// The normalised picture follows.
struct ImageColumnRecord {
    std::uint8_t gap = 0;
    ImageWord width;
    std::uint8_t picture_class = 0;
    std::uint8_t picture_length = 0;
    Reserved<8> reserved;
};
static_assert(sizeof(ImageColumnRecord) == 13);

/// The bitmap's name follows.
struct ImageBitmapRecord {
    ImagePoint origin;
    std::uint8_t name_length = 0;
    Reserved<15> reserved;
};
static_assert(sizeof(ImageBitmapRecord) == 24);

struct ImageNotebookRecord {
    ImageRectangle rectangle;
    BigEndian<std::uint32_t> style;
    ImageWord page_count;
    NotebookDimensions::Pair major_tab;
    NotebookDimensions::Pair minor_tab;
    NotebookDimensions::Pair page_button;
    Reserved<2> before_pages;
    ImageWord pages;  ///< A word for each: its number in the object table.
    Reserved<10> reserved;
};
static_assert(sizeof(ImageNotebookRecord) == 56 && offsetof(ImageNotebookRecord, pages) == 44);

/// The object's data follows, or the name of the file that holds it.
struct ImageOleRecord {
    ImageRectangle rectangle;
    BigEndian<std::uint32_t> style;
    Reserved<4> before_length;
    BigEndian<std::uint32_t> data_length;
    Reserved<16> reserved;
};
static_assert(sizeof(ImageOleRecord) == 40);

}  // namespace qv
