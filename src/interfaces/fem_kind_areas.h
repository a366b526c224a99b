// The layouts that the kind area of the form editor's block takes, by function: `block.area<WindowArea>()`. They
// overlay each other, so writing one spoils the rest.
#pragma once

#include "interfaces/fem_records.h"

namespace qv {

/// What a new control of one kind is measured with.
struct SampleText {
    Text<40> text;
    Native<std::uint16_t> length;
};

struct SampleTexts {
    SampleText push_button;
    SampleText radio_button;
    SampleText check_box;
    SampleText text;
};

enum class CoordinateMode : std::uint16_t { none = 0, characters = 1, graphical = 2 };

enum class NotebookTest : std::uint16_t { available = 0, refused = 1, failed = 2 };

/// `initialise` and `resize_workspace`; `font_set` returns the samples.
struct InitialisationArea {
    BigEndian<CoordinateMode> mode;  ///< In: not `none` sizes the workspace as below. Out: the mode in use.
    BigEndian<std::uint16_t> workspace_width;
    BigEndian<std::uint16_t> workspace_height;
    BigEndian<std::uint16_t> screen_width;
    BigEndian<std::uint16_t> screen_height;
    Flag test_notebooks;  ///< Without the test there are none.
    BigEndian<NotebookTest> notebook_test;
    Flag ole;  ///< Cleared when OLE cannot be started.
    Flag window_extensions;
    SampleTexts samples;
};
static_assert(sizeof(InitialisationArea) == 186 && offsetof(InitialisationArea, samples) == 18);

/// `set_grid` and `get_grid`, in pixels.
struct GridArea {
    BigEndian<std::uint16_t> x;
    BigEndian<std::uint16_t> y;
    BigEndian<std::uint16_t> size_x;
    BigEndian<std::uint16_t> size_y;
    Reserved<6> before_cell;
    Native<std::uint16_t> cell_width;  ///< Out of `get_grid`.
    Native<std::uint16_t> cell_height;
};
static_assert(offsetof(GridArea, cell_width) == 14);

/// Windows, dialog boxes and (the parent alone) message boxes.
struct WindowArea {
    BigEndian<std::uint32_t> flags;  ///< The object's flags, as stored.
    Text<34> parent_name;            ///< Blank for none; a get answers "DESKTOP" then.
    Text<30> second_name;            ///< The caller's own.
    Text<30> icon_name;
    /// The size that the window's dialog edits: a kept second size, or else the window's own.
    Native<std::uint16_t> width;
    Native<std::uint16_t> height;
    /// What bounds that size: the painted size of a window that keeps a second one, or else the stored second size.
    Native<std::uint16_t> second_width;
    Native<std::uint16_t> second_height;
    Reserved<40> before_container;
    Native<std::uint32_t> is_ole_container;
};
static_assert(offsetof(WindowArea, icon_name) == 68 && offsetof(WindowArea, width) == 98 &&
              offsetof(WindowArea, is_ole_container) == 146);

/// The master field of a control.
struct FieldBinding {
    Text<34> name;                     ///< Blank for none.
    Native<std::uint16_t> occurrence;  ///< From 1; 0 for a field outside any group.
};

/// Buttons and user controls.
struct BindingArea {
    Reserved<4> before_binding;
    FieldBinding binding;
};

/// Entry fields, multi-line entry fields and selection boxes.
struct FieldArea {
    /// From this value on, `attributes` says that the field has a picture.
    static constexpr std::uint32_t has_picture = 0x10;
    /// In `attributes`: how the run-time shows a number.
    static constexpr std::uint32_t justified = 0x1;
    static constexpr std::uint32_t blank_when_zero = 0x2;
    /// In `attributes`: the field is as wide as its picture's greatest number of characters.
    static constexpr std::uint32_t fits_picture = 0x20;
    /// In `display`: the field has no frame and shows its display text instead of its picture.
    static constexpr std::uint8_t display_only = 0x40;
    /// In `display`: options that the painter keeps for the run-time and gives no meaning of its own. The fourth
    /// takes only a plain picture of at most 255 characters, without shift characters.
    static constexpr std::uint8_t first_display_option = 0x04;
    static constexpr std::uint8_t second_display_option = 0x08;
    static constexpr std::uint8_t third_display_option = 0x10;
    static constexpr std::uint8_t fourth_display_option = 0x20;
    static constexpr std::uint8_t fifth_display_option = 0x80;

    BigEndian<std::uint32_t> attributes;
    FieldBinding binding;
    std::uint8_t format = 0;
    std::uint8_t double_byte_mode = 0;
    std::uint8_t display = 0;
    Reserved<1> after_display;
    BigEndian<std::uint16_t> alignment;  ///< 0 to 3.
    std::uint8_t fit_width = 0;          ///< An apply: not 0 makes room for the greatest number of characters.
    std::uint8_t input_option = 0;
    Text<2> sample_character;  ///< What that room is measured with.
};
static_assert(sizeof(FieldArea) == 50 && offsetof(FieldArea, format) == 40);

struct ScrollBarArea {
    ScrollRange range;
};

struct ListBoxArea {
    static constexpr std::uint8_t has_columns = 0x80;
    static constexpr std::uint8_t stored_as_style = 0x40;

    std::uint8_t column_count = 0;
    Reserved<1> after_count;
    std::uint8_t attributes = 0;  ///< The high four bits; the low four are in the list-box record.
    Reserved<1> after_attributes;
    Text<34> group_name;  ///< The group of master fields that the columns show.
};

struct BitmapArea {
    Reserved<4> before_binding;
    FieldBinding binding;
    Reserved<28> before_name;
    Text<30> bitmap_name;
};
static_assert(offsetof(BitmapArea, bitmap_name) == 68);

/// Also the further record of the notebook functions.
struct NotebookArea {
    Reserved<16> before_style;
    Native<std::uint32_t> style;
    Native<std::uint16_t> page_count;  ///< For `notebook_apply_pages`: the records in the heap, marked ones too.
    NotebookDimensions dimensions;
};
static_assert(sizeof(NotebookArea) == 54);

/// `font_set` and `font_apply`.
struct FontArea {
    Reserved<68> before_name;
    Text<16> style_name;
};

/// `text_at_point` and `group_box_at_point`.
struct PointArea {
    Native<std::int16_t> y;
    Native<std::int16_t> x;
    Reserved<2> before_found;
    std::uint8_t text_found = 0;
};

/// `copy_control` and `track_copy`.
struct CopyArea {
    static constexpr std::uint16_t whole_window = 2;

    Native<std::uint16_t> to_pointer;  ///< 1: the copy goes to the pointer instead of `geometry`.
    Native<std::uint16_t> tracked;     ///< `whole_window` drags the window in `object` instead of `geometry`.
};

enum class RectangleMode : std::uint16_t { drag = 0, place_then_size = 1, everything = 2 };

/// `selection_by_rectangle`, `group_define` and `selection_toggle_text`.
struct SelectionArea {
    Reserved<2> before_mode;
    Native<RectangleMode> mode;
    Native<std::int16_t> start_x;
    Native<std::int16_t> start_y;
    Reserved<4> before_look_up;
    Native<std::uint16_t> look_up_text;  ///< 1: `object` is the text's window; 0: the text last found or made.
    Native<std::uint16_t> with_frame;    ///< Without the window extensions: draw a frame around the selection.
};
static_assert(offsetof(SelectionArea, look_up_text) == 12);

enum class ArrangeDirection : std::uint16_t { none = 0, column = 1, row = 2, both = 3 };
enum class SameSize : std::uint16_t { width = 1, height = 2 };
enum class ArrangeSpacing : std::uint16_t { keep = 0, even = 1, packed = 2, one_step = 3, sorted_places = 4 };
enum class ArrangeAlignment : std::uint16_t { none = 0, left = 1, right = 2, top = 3, bottom = 4, centres = 5 };
enum class CentreAxis : std::uint16_t { none = 0, vertical = 1, horizontal = 2 };

/// 1 where sizing a selection also sizes the objects of that kind, 0 where it only moves them.
struct SizePermissions {
    Native<std::uint16_t> entry_field;
    Native<std::uint16_t> mle;
    Native<std::uint16_t> push_button;
    Native<std::uint16_t> radio_button;
    Native<std::uint16_t> check_box;
    Native<std::uint16_t> list_box;
    Native<std::uint16_t> selection_box;
    Native<std::uint16_t> scroll_bar;
    Native<std::uint16_t> group_box;
    Native<std::uint16_t> notebook;
    Native<std::uint16_t> user_control;
};

/// `selection_arrange`, `selection_set_size_permissions` and `selection_centre`.
struct ArrangeArea {
    Reserved<6> before_direction;
    Native<ArrangeDirection> direction;
    NativeFlags<SameSize> same_size;
    Native<ArrangeSpacing> spacing;
    Native<std::uint16_t> snap;  ///< 1 puts every position on the grid.
    Native<ArrangeAlignment> alignment;
    Native<std::uint16_t> per_line;  ///< The most objects in a column or row; 0 for no limit.
    SizePermissions size_permissions;
    Native<CentreAxis> centre;
    Native<std::uint16_t> keep_selection_order;  ///< Not 0: the places are sorted instead of the objects.
};
static_assert(offsetof(ArrangeArea, size_permissions) == 18 && offsetof(ArrangeArea, centre) == 40);

/// Also the further record of the OLE functions.
struct OleArea {
    Native<std::uint32_t> verb_argument;
    Reserved<4> before_style;
    Native<std::uint32_t> style;
    Native<std::uint32_t> flags;
    Native<std::uint16_t> file_name_length;
    Text<128> file_name;
    Native<std::uint32_t> is_container;
};
static_assert(sizeof(OleArea) == 150);

}  // namespace qv
