// The painter's short texts: titles, menu items, names of kinds, and what the status line says.
#pragma once

#include <array>

#include "interfaces/lat2_text_records.h"
#include "interfaces/painter/object_kind.h"
#include "runtime/message_catalogue.h"

namespace qv::painter {

inline constexpr std::string_view painter_message_set = "qvpaint";

enum class Label : std::uint16_t {
    version = 115,
    window = 116,
    dialog_box = 117,
    message_box = 118,
    push_button = 119,
    radio_button = 120,
    check_box = 121,
    list_box = 122,
    selection_box = 123,
    multi_line_field = 124,
    vertical_scroll_bar = 125,
    horizontal_scroll_bar = 126,
    entry_field = 127,
    text = 128,
    group_box = 129,
    bitmap = 130,
    control_group = 131,
    multiple_selection = 132,
    ole_object = 133,
    untitled = 134,
    group_start = 135,
    group_end = 136,
    bitmap_button = 143,
    save_as_title = 137,
    icon_file_title = 138,
    new_column = 139,
    bitmap_file_title = 142,
    file_written = 144,        ///< Before the name of a generated file, in the status line.
    font_not_installed = 145,  ///< After a font's description, when its face is not installed here.
    font_size_unit = 166,      ///< After a font's size.
    no_name = 146,
    status_prefix = 147,
    status_untitled = 148,
    button_kinds = 149,
    window_kinds = 150,
    entry_field_kinds = 151,
    selection_box_kinds = 152,
    list_box_kinds = 153,
    multi_line_field_kinds = 154,
    vertical_scroll_bar_kinds = 155,
    horizontal_scroll_bar_kinds = 156,
    monospaced_font = 157,
    proportional_font = 158,
    default_font = 159,
    no_font_tag = 161,
    move_action = 162,
    size_action = 163,
    select_action = 164,
    no_action = 165,
    error_file_title = 167,
    font_file_title = 168,
    program_title = 169,
    first_alignment_help = 170,
    first_tool_bar_help = 185,
    first_palette_text = 202,
    moving = 223,
    copying = 224,
    generate_title = 700,
    import_title = 701,
    export_title = 706,
    exported_to = 707,
    usage = 702,
    version_line = 703,  ///< With the version.
    sizing = 225,
    first_selection_help = 226,
    select_area_help = 229,
    group_controls_help = 230,
    older_notebook = 239,
    older_notebook_page = 240,
    first_order_help = 241,
    windows_platform = 243,
    other_platform = 244,
    open_title = 245,
    backing_up = 246,
    backed_up = 247,
    activex_control = 248,
    user_control = 249,
    scroll_bar = 250,
    left_button = 251,
    middle_button = 252,
    right_button = 253,
    exit = 255,
    notebook = 256,
    notebook_page = 257,
    new_help = 258,
    open_help = 259,
    activex_class = 318,
    status_bar_class = 319,
    tree_view_class = 320,
    up_down_class = 321,
    tool_bar_class = 322,
    plain_user_control_class = 323,
    slider_class = 324,
    activex_description = 341,
    loading_title = 344,
    loading = 345,
    text_entry_class = 361,
    rich_edit_class = 362,
    date_picker_class = 363,
    time_picker_class = 364,
    list_view_class = 365,
    progress_bar_class = 366,
    user_control_kinds = 374,
    placing = 375,
    placing_and_sizing = 376,
    nothing_to_undo = 377,
    pasting = 378,
    windows_hidden = 379,
    texts_left_behind = 380,
    texts_not_copied = 381,
    ole_file_title = 390,
    none_selected = 810,
};

/// For the texts that are numbered in a row.
constexpr Label operator+(Label first, std::size_t steps) {
    return static_cast<Label>(static_cast<std::size_t>(first) + steps);
}

/// The names of the built-in font tags, by their index in the font table: each stands for one of the interface's
/// own fonts.
inline constexpr std::array built_in_font_tags{Label::default_font, Label::monospaced_font, Label::proportional_font};
inline constexpr std::array built_in_font_selectors{FontFlag::system_default, FontFlag::system_monospaced,
                                                    FontFlag::system_proportional};

class Labels {
public:
    explicit Labels(MessageCatalogue& catalogue) : catalogue_(catalogue) {}

    /// Never empty-handed: a text that is absent says so.
    std::string operator[](Label label) const;
    /// With its %1, %2... filled in.
    std::string operator()(Label label, std::initializer_list<std::string_view> inserts) const;
    std::string kind_name(ObjectKind kind) const;
    /// `control_class` is the form editor's: 1 a plain user control, above that a common control.
    std::string class_name(unsigned control_class) const;

    /// The language of the messages, which names a section of the configuration.
    std::string language_code() const;

private:
    MessageCatalogue& catalogue_;
};

}  // namespace qv::painter
