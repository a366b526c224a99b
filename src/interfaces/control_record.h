// A control of a window as it is stored. Its texts, list items and dialog are in its variable data.
#pragma once

#include "interfaces/fsi_object_block.h"

namespace qv {

/// The stored numbering of controls.
enum class ControlKind : std::uint16_t {
    any = 0,            ///< Only as the filter of a walk.
    control_group = 1,  ///< A container without a window; its members name it as their parent.
    plain_marker = 2,   ///< Never created. Like a container it has neither font nor colours.
    push_button = 3,
    radio_button = 4,
    check_box = 5,
    entry_field = 6,
    list_box = 7,
    scroll_bar = 8,
    user_control = 9,  ///< Also group boxes and ActiveX controls, told apart by `style`.
    selection_box = 10,
    multi_line_entry_field = 11,
    bitmap = 12,
    notebook = 13,
    ole_object = 14,
    group_field = 254,  ///< A column of a list box, in the list's control group. It goes when its field does.
    free_slot = 255,
};

struct ControlRecord {
    BigEndian<ControlKind> kind;
    BigEndian<std::int32_t> x;
    BigEndian<std::int32_t> y;
    BigEndian<std::uint32_t> style;  ///< The bits depend on the kind.
    RecordHandle bound_field;        ///< The handle of the *name* of a master field or group.
    Reserved<4> after_bound_field;
    BigEndian<std::uint16_t> height;
    BigEndian<std::uint16_t> width;
    Reserved<2> after_width;
    BigEndian<std::uint16_t> capacity;  ///< Characters of a field, pages of a notebook.
    BigEndian<std::uint32_t> window;    ///< The real window, or 0.
    BigEndian<std::uint16_t> options;   ///< The meaning depends on the kind.
    std::uint8_t font = 0;              ///< 0 to 2 are built in; the others index the font table.
    Reserved<1> after_font;
    ColorReference foreground;
    ColorReference background;
    BigEndian<std::uint32_t> occurrence;  ///< Of the bound field, counted from 0.
    std::uint8_t run_time_options = 0;
    std::uint8_t display_option = 0;
    std::array<char, 2> sample_character{};
    BigEndian<std::uint16_t> text_number;        ///< In the text resource file.
    BigEndian<std::uint32_t> saved_data_length;  ///< Of an embedded object, over all its blobs.
    Reserved<28> unused;

    /// Entry fields and selection boxes keep this where embedded objects keep `saved_data_length`.
    std::uint8_t field_option() const { return bytes_of(saved_data_length).front(); }
    void set_field_option(std::uint8_t option) { bytes_of(saved_data_length).front() = option; }

    ColorReference& color(ColorRole role) { return role == ColorRole::foreground ? foreground : background; }
};
static_assert(sizeof(ControlRecord) == 88 && offsetof(ControlRecord, height) == 22 &&
              offsetof(ControlRecord, font) == 36 && offsetof(ControlRecord, saved_data_length) == 56);

}  // namespace qv
