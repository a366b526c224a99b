// The form of a screenset that the run-time loads: docs/run-time-image.md tells how the sections lie.
//
// An offset counts from the image's first byte, and is 0 for something absent. Objects, fields and the names in the
// index are numbered from 1, with 0 for none. A name offset counts from 1 in the names part.
#pragma once

#include "interfaces/db_head_record.h"

namespace qv {

using ImageOffset = BigEndian<std::uint32_t>;
using ImageWord = BigEndian<std::uint16_t>;

/// Fills the image, and its names part, up to whole blocks.
inline constexpr std::uint8_t image_padding = 0xB5;

struct ImageObjectCounts {
    ImageWord windows;  ///< Pages too.
    ImageWord entry_fields;
    ImageWord radio_buttons;
    ImageWord push_buttons;
    ImageWord check_boxes;
    ImageWord list_boxes;
    ImageWord scroll_bars;
    ImageWord dialog_boxes;
    ImageWord message_boxes;
    ImageWord columns;
    ImageWord selection_boxes;
    ImageWord ole_objects;
};

struct ImageHeader {
    ImageWord blocks_before_names;  ///< This and the next are 0 when nothing has a name.
    ImageWord name_blocks;
    ImageWord last_block;  ///< Before the names, counted from 0.
    std::uint8_t data_block_stamp = 0;
    Reserved<1> before_sections;
    ImageOffset fields;
    ImageOffset dialog;  ///< The screenset's own.
    ImageOffset objects;
    ImageOffset fonts;
    ImageOffset colors;
    ImageOffset name_index;
    ImageOffset validation;
    std::array<ImageOffset, 4> first_texts;
    ImageWord first_window;
    ImageWord run_time_field;
    std::array<ImageWord, 2> screenset_values;
    char currency_sign = 0;
    char decimal_point = 0;
    char thousands_separator = 0;
    Text<8> screenset_id;
    VersionNumbers version;
    std::uint8_t format = 5;
    std::array<ImageOffset, 2> last_texts;
    std::uint8_t texts_written = 0;
    std::array<std::uint8_t, 4> run_time_options{};
    std::array<std::uint8_t, 4> more_run_time_options{};
    ImageOffset object_number_map;
    BigEndian<std::uint32_t> object_number_map_length;
    ShiftHandling shift_handling = ShiftHandling::none;
    Reserved<27> before_counts;
    ImageWord field_count;
    ImageWord object_count;
    Reserved<2> after_object_count;
    ImageWord dialog_length;
    std::uint8_t font_count = 0;
    ImageWord validation_length;
    BigEndian<std::uint32_t> data_block_size;
    ImageWord indexed_name_count;
    ImageObjectCounts counts;
    Reserved<87> reserved;

    /// Where the text's length byte is.
    ImageOffset& text(HeaderText which) {
        const std::size_t index = number_of(which);
        return index < first_texts.size() ? first_texts[index] : last_texts[index - first_texts.size()];
    }
};
static_assert(sizeof(ImageHeader) == 256 && offsetof(ImageHeader, version) == 71 &&
              offsetof(ImageHeader, field_count) == 128 && offsetof(ImageHeader, counts) == 145);

enum class ImageFieldType : char {
    group = 0,
    alphanumeric = '2',
    alphabetic = '3',
    numeric = '4',
    signed_numeric = '5',
    binary = '6',
    native_binary = '7',
    national = '<',
    double_byte = '=',
    object_reference = 'A',
};

struct ImageFieldEntry {
    /// What a field has in place of `repetition_size`.
    struct Picture {
        Reserved<2> reserved;
        std::uint8_t digits = 0;  ///< The low byte of its defined size.
        std::uint8_t decimals = 0;
    };

    ImageWord name;
    BigEndian<std::uint32_t> position;  ///< In the data block, from 1.
    BigEndian<std::uint32_t> size;      ///< For a group, of all its repetitions.
    Reserved<2> before_type;
    ImageFieldType type = ImageFieldType::group;
    ImageWord parent;
    ImageWord next_sibling;
    ImageWord repeats_or_validation;  ///< For a field, the position of its checks in their section, from 1.
    BigEndian<std::uint32_t> repetition_size;
    ImageWord first_member;
    Reserved<8> reserved;

    Picture picture() const { return load_padded<Picture>(bytes_of(repetition_size)); }
    void set_picture(const Picture& picture) { copy_padded(bytes_of(picture), bytes_of(repetition_size)); }
};
static_assert(sizeof(ImageFieldEntry) == 33);

/// Begins each item of a table of values in the validation section.
enum class ImageValueTag : std::uint8_t { range_first = 1, range_last = 2, single = 3 };

struct ImageColorEntry {
    ImageWord attributes;
    ImageWord name_length;
    ImageOffset name;
    BigEndian<std::uint32_t> value;
    Reserved<8> reserved;
};
static_assert(sizeof(ImageColorEntry) == 20);

struct ImageFontEntry {
    enum class Pitch : std::uint16_t { none = 0, monospaced = 1, proportional = 2 };

    ImageWord in_use;  ///< An index without a style has an entry of zeros.
    std::array<char, 16> style_name{};
    BigEndian<std::uint32_t> attributes;
    BigEndian<Pitch> pitch;
    ImageWord point_size;
    ImageWord face_length;
    ImageOffset face;
    Reserved<8> reserved;
};
static_assert(sizeof(ImageFontEntry) == 40);

/// Followed by a code of three bytes for each event, an `ImageEventTokens` for each, the tokens and the literals.
struct ImageDialogHead {
    std::uint8_t window_events = 0;  ///< Bit v - 1 says that the window event v, from 1 to 8, is among them.
    ImageWord event_count;
    std::uint8_t state = 0;
    ImageWord literals;  ///< From this head's first byte; 0 for none.
};
static_assert(sizeof(ImageDialogHead) == 6);

struct ImageEventTokens {
    ImageWord length;
    ImageWord offset;  ///< From the end of the dialog's head.
};

/// The first name of each hash value from 1. The entries follow, and then the counted texts.
using NameIndexBuckets = std::array<ImageWord, 255>;

struct NameIndexEntry {
    ImageWord next;                     ///< With the same hash value.
    BigEndian<std::uint32_t> position;  ///< Among the texts, from 1.
};

constexpr std::uint8_t name_hash(std::string_view name) {
    std::uint8_t hash = 0;
    for (const char c : name) hash = static_cast<std::uint8_t>(2 * hash + c);
    return hash == 0 ? 1 : hash;
}

/// Followed by a word for each number that the copybook gave: the number that the object has in this image.
struct ObjectNumberMapHead {
    BigEndian<std::uint32_t> signature = 0xDEADFEED;
    BigEndian<std::uint32_t> format = 1;
    BigEndian<std::uint32_t> count;
    Reserved<4> reserved;
};
static_assert(sizeof(ObjectNumberMapHead) == 16);

}  // namespace qv
