// The settings of a screenset as a whole, and the six texts that are kept with them.
#pragma once

#include "interfaces/db_control_block.h"
#include "interfaces/db_functions.h"
#include "interfaces/os_description.h"

namespace qv {

/// In the order in which they are stored.
enum class HeaderText : std::uint8_t {
    error_file,
    format_program,
    translation_program,
    icon_file,
    font_file,
    base_library,  ///< The painter's dialog calls it the emulation.
};
inline constexpr std::array all_header_texts{HeaderText::error_file,          HeaderText::format_program,
                                             HeaderText::translation_program, HeaderText::icon_file,
                                             HeaderText::font_file,           HeaderText::base_library};

constexpr DbHeadFunction function_to_write(HeaderText text) {
    return static_cast<DbHeadFunction>(number_of(DbHeadFunction::write_error_file) + 2 * number_of(text));
}

constexpr DbHeadFunction function_to_read(HeaderText text) {
    return static_cast<DbHeadFunction>(number_of(DbHeadFunction::read_error_file) + 2 * number_of(text));
}

struct HeaderTextRecord {
    std::uint8_t length = 0;
    Text<255> text;
};
static_assert(sizeof(HeaderTextRecord) == 256);

/// What becomes of the shift-out and shift-in characters of double-byte text.
enum class ShiftHandling : std::uint8_t { none = 0, characters = 1, spaces = 2 };

struct VersionNumbers {
    std::uint8_t major_version = 0;
    std::uint8_t minor_version = 0;
    std::uint8_t release = 0;

    static constexpr VersionNumbers of(const VersionText& text) {
        const auto digit = [&](std::size_t index) { return static_cast<std::uint8_t>(text[index] & 0x0F); };
        return {digit(0), digit(2), static_cast<std::uint8_t>(10 * digit(4) + digit(5))};
    }
};

/// How the data block's copybook is written. Each is 1 for yes.
struct CopybookOptions {
    std::uint8_t level_88_flags = 0;
    std::uint8_t indexed_by = 0;
    std::uint8_t ansi_constants = 0;
    std::uint8_t prefix_field_names = 0;
};

/// The `has_` flags and the number map are the database's own: a write of the record does not change them.
struct DbHeadRecord {
    std::uint8_t save_counter = 0;
    std::uint8_t data_block_stamp = 0;  ///< Changes with the data block, so that a stale copybook is noticed.
    VersionText version;
    Reserved<2> after_version;
    char currency_sign = '$';
    char decimal_point = '.';
    char thousands_separator = ',';
    Text<8> screenset_id;  ///< Also names the text resource file.
    Text<30> first_window;
    Text<30> run_time_field;  ///< The master field whose number the run-time image carries.
    std::uint8_t has_error_file = 0;
    std::uint8_t has_format_program = 0;
    std::uint8_t has_translation_program = 0;
    std::uint8_t has_icon_file = 0;
    VersionNumbers saved_by;
    Reserved<1> after_saved_by;
    CopybookOptions copybook;
    std::array<std::uint8_t, 4> grid_options{};  ///< The painter's, kept with the grid; they mean nothing here.
    OsDescription created_on;
    OsDescription saved_on;
    std::uint8_t has_font_file = 0;
    std::uint8_t grid_options_set = 0;      ///< Until it is 1, the grid options are all off.
    std::uint8_t copybook_options_set = 0;  ///< Until it is 1, the painter's own options apply.
    BigEndian<std::uint16_t> default_font;  ///< An index of the font table.
    Reserved<4> after_default_font;
    std::uint8_t has_base_library = 0;
    ShiftHandling shift_handling = ShiftHandling::none;
    std::uint8_t texts_written = 0;  ///< 1 once a text resource file exists.
    Reserved<1> after_texts_written;
    Text<5> ole_prefix;                         ///< Begins the names of embedded objects' files.
    std::array<std::uint8_t, 16> number_map{};  ///< A bit for each number in those names, highest bit first.
    Reserved<1> after_number_map;
    std::array<std::uint8_t, 4> run_time_options{};
    std::array<std::uint8_t, 4> more_run_time_options{};
    Reserved<94> reserved;

    std::uint8_t& has(HeaderText text) { return this->*presence_flags()[number_of(text)]; }
    bool has(HeaderText text) const { return this->*presence_flags()[number_of(text)] == 1; }

private:
    static constexpr std::array<std::uint8_t DbHeadRecord::*, 6> presence_flags() {
        return {&DbHeadRecord::has_error_file,          &DbHeadRecord::has_format_program,
                &DbHeadRecord::has_translation_program, &DbHeadRecord::has_icon_file,
                &DbHeadRecord::has_font_file,           &DbHeadRecord::has_base_library};
    }
};
static_assert(sizeof(DbHeadRecord) == 256 && offsetof(DbHeadRecord, has_error_file) == 81 &&
              offsetof(DbHeadRecord, has_font_file) == 119 && offsetof(DbHeadRecord, number_map) == 137 &&
              offsetof(DbHeadRecord, run_time_options) == 154);

/// The store's short header without its first byte and its last three.
struct DbSsetRecord {
    std::array<std::uint8_t, 17> bytes{};
};

}  // namespace qv
