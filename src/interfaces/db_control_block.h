// The block that comes first in every call of the screenset database, and the errors that it reports.
#pragma once

#include "interfaces/fsi_control_block.h"
#include "interfaces/fsi_name_block.h"

namespace qv {

/// Each code is also the number of its text in the message set "qv-db". A status of the store passes through under
/// its own number: see `db_error`.
enum class DbError : std::uint16_t {
    none = 0,
    store_not_started = 1,

    // Names. The first three carry the store's status as their detail.
    name_not_added = 11,
    name_not_found = 12,
    name_not_deleted = 13,
    name_not_changed = 14,
    name_blank = 15,
    name_bad_first_character = 16,
    name_bad_character = 17,
    name_begins_with_at_sign = 21,
    name_bad_last_character = 23,
    name_embedded_blank = 24,
    name_without_letter = 25,

    action_bar_not_stored = 31,
    action_bar_not_read = 32,
    action_bar_not_dropped = 33,

    screenset_not_read = 52,
    screenset_not_reset = 55,
    no_header = 56,
    header_not_read = 57,
    header_empty = 58,
    no_object_id_list = 59,

    // Master fields.
    no_such_field = 103,  ///< Also the end of a walk over the fields.
    bad_field_type = 104,
    too_many_digits = 108,
    too_many_decimals = 109,
    decimals_not_allowed = 111,
    bad_binary_size = 112,
    field_size_zero = 115,
    field_not_in_table = 116,
    field_name_in_use = 117,
    group_in_use = 118,

    // Saving, loading and generating.
    object_not_in_table = 307,
    header_not_fetched = 309,
    bad_dialog_fixup = 310,
    groups_too_deep = 321,
    groups_out_of_order = 322,
    column_without_group = 325,
    menu_name_too_long = 326,
    menu_name_empty = 327,
    menu_target_outside = 328,
    font_file_is_source = 329,
    file_held_elsewhere = 330,  ///< A warning: the screenset is loaded.
    target_held_elsewhere = 331,
    no_named_font_style = 333,
    font_file_outside_folder = 334,  ///< Named by the screenset alone, without the person's agreement.
    data_block_too_large = 335,      ///< Its positions and sizes have four bytes.

    bad_control_kind = 400,

    not_a_window = 1003,
    name_index_full = 1020,
    not_a_control = 1061,
    bad_dialog_reference = 1066,
    bad_text_resource_name = 1081,

    // Dialog. `DbControlBlock::dialog_mode` says which operand is at fault.
    menu_item_with_at_sign = 19,
    unknown_function = 1002,
    duplicate_event = 1004,
    too_many_events = 1005,
    operand_not_recognised = 1006,
    operand_missing = 1007,
    bad_event_class = 1008,
    unknown_event = 1009,
    number_too_large = 1013,
    no_dialog = 1016,
    first_word_too_long = 1017,
    end_of_dialog = 1019,
    not_a_text_field = 1023,
    not_a_numeric_field = 1024,
    statement_outside_event = 1029,
    too_many_operands = 1035,
    not_a_message_box = 1037,
    subscript_too_long = 1038,
    subscript_not_a_field = 1039,
    subscript_not_numeric = 1040,
    subscript_not_allowed = 1041,
    subscript_missing = 1042,
    subscript_occurs = 1043,
    operand_too_long = 1047,
    not_a_group = 1049,
    number_assigned_to_text = 1052,
    no_dialog_entry = 1058,
    not_a_page = 1060,
    not_a_scroll_bar = 1062,
    not_a_list = 1063,
    not_a_button = 1064,
    text_after_register = 1071,
    event_too_long = 1072,
    too_many_statements = 1073,
    procedure_is_an_event = 1074,
    dialog_too_large = 1075,
    no_table_open = 1076,
    negative_number = 1077,
    subscript_not_closed = 1080,
    dialog_in_use = 1082,
    text_assigned_to_wide_text = 1083,
    number_assigned_to_wide_text = 1084,
    national_assigned_to_double_byte = 1086,
    double_byte_assigned_to_national = 1087,
    text_compared_with_number = 1088,
    number_compared_with_text = 1089,
    number_compared_with_wide_text = 1090,
    text_assigned_to_number = 1091,
    wide_text_assigned_to_number = 1093,
    wide_text_compared_with_number = 1094,
    text_compared_with_wide_text = 1095,
    wide_text_assigned_to_letters = 1096,
    register_assigned_with_text = 1097,
    object_assigned_with_text = 1098,
    object_reference_not_allowed = 1120,

    // Validation data.
    validation_not_attached = 1100,
    validation_not_read = 1101,
    no_validation = 1102,
    bad_validation_kind = 1103,
    validation_kind_absent = 1104,
    validation_needs_field = 1105,
    validation_damaged = 1107,
    validation_flag_damaged = 1108,
    validation_too_large = 1109,

    header_text_absent = 1200,

    key_missing = 1801,
    bad_count = 1802,
    control_data_missing = 1808,
    bad_function = 1809,
    no_free_number = 1811,
    text_list_damaged = 1812,

    program_not_reached = 1900,
    heap_not_opened = 1901,
    heap_not_written = 1902,  ///< Also a screenset that outgrows a two-byte field of its run-time image.
    heap_not_read = 1903,
    heap_missing = 1904,
    out_of_memory = 1910,
};

/// The code under which the database passes on a status of the store.
constexpr DbError db_error(FsiStatus status) {
    return static_cast<DbError>(number_of(status));
}

/// Whose dialog a call is about.
enum class DialogLevel : std::uint8_t { screenset = 0, window = 1, control = 2 };

/// The name of a field, a window or a control. Thirty characters count; a menu item has its window in the other four.
using DbName = FsiName;
inline constexpr std::size_t longest_name = 30;

struct DbControlBlock {
    BigEndian<std::uint16_t> function;  ///< Each entry has an enumeration of its own.
    RecordHandle record_key;
    RecordHandle second_key;  ///< A parent, an owner or the other end of a range.
    DbName name;
    BigEndian<std::uint16_t> result_count;  ///< In, a length; out, a length or a number of items.
    BigEndian<HeapId> index;                ///< The caller's heap that holds or receives the data.
    Native<Address> buffer_pointer;         ///< For `db-win`: where the title is.
    Reserved<4> before_dialog_code;
    std::uint8_t dialog_code = 0;   ///< Out: the code of a statement's function.
    std::uint8_t dialog_mode = 0;   ///< Out: the operand in error, or the number of operands.
    std::uint8_t dialog_state = 0;  ///< Kept in the dialog table's header.
    DialogLevel dialog_level = DialogLevel::screenset;
    BigEndian<DbError> error_code;
    BigEndian<std::uint16_t> error_detail;  ///< A position, or a status of the store.
    std::uint8_t section_absent = 0;        ///< Set to 1 with `DbError::header_text_absent`.
    Reserved<15> after_section_absent;

    template <typename Function>
    constexpr Function function_as() const {
        return static_cast<Function>(function.value());
    }
};
static_assert(sizeof(DbControlBlock) == 80 && offsetof(DbControlBlock, result_count) == 44 &&
              offsetof(DbControlBlock, error_code) == 60);

/// Such as "3.0.01".
using VersionText = Text<6>;

/// What `DB-LASTERR` fills.
using DbLastError = std::array<char, 100>;

}  // namespace qv
