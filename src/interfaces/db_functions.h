// The function codes of the database's entries. Each comment names the fields of `DbControlBlock` that are read, and
// after "->" those that come back.
#pragma once

#include <cstdint>

namespace qv {

/// `db-pmfa`: the data block's master fields, with a `DbPmfaRecord` and a data area.
enum class DbPmfaFunction : std::uint16_t {
    add_field = 1,  ///< Before key, in the group second key; name -> key.
    update_field = 2,
    add_data = 3,  ///< A record that holds `result_count` bytes of the data area and has no name.
    update_data = 4,
    read = 5,  ///< By key, or by name when that is 0 -> name, parent in second key.
    next = 6,  ///< After key; ends with `DbError::no_such_field`.
    remove = 7,
    check = 8,      ///< Judges the record and the name, and stores nothing.
    add_group = 9,  ///< Around the records from key to second key.
    update_group = 10,
    take_in_previous = 11,
    take_in_next = 12,
    release_last_member = 13,
    exchange_with_next = 14,
    no_operation = 15,
    next_without_validation = 16,
};

/// `db-pva`: a master field's validation, with a `DbPvaRecord`.
enum class DbPvaFunction : std::uint16_t {
    store = 1,
    remove = 2,
    read = 3,
    order_values = 4,  ///< Compares by the type of the field that was read last.
    read_again = 5,    ///< From the validation that was read last.
};

/// `db-sset`: the store's own short header, with a `DbSsetRecord`.
enum class DbSsetFunction : std::uint16_t { put = 1, get = 2, reset = 3 };

/// `db-head`: with a `DbHeadRecord` for the first two, a `HeaderTextRecord` for the texts, and nothing for the numbers.
enum class DbHeadFunction : std::uint16_t {
    write = 1,
    read = 2,
    write_error_file = 3,
    read_error_file = 4,
    write_format_program = 5,
    read_format_program = 6,
    write_translation_program = 7,
    read_translation_program = 8,
    write_icon_file = 9,
    read_icon_file = 10,
    write_font_file = 11,
    read_font_file = 12,
    write_base_library = 13,
    read_base_library = 14,
    take_number = 15,    ///< The lowest free number for an embedded object's file -> key.
    return_number = 16,  ///< key
};

/// `db-win`: windows, dialog boxes, message boxes and pages, with a `FsiObjectBlock`.
enum class DbWinFunction : std::uint16_t {
    add = 1,  ///< name, parent in second key -> key.
    remove = 2,
    update = 3,
    read = 5,  ///< By key, or by name when that is 0 -> name, parent in second key, title in the buffer.
    next = 6,  ///< Ends with the store's "no object".
    previous = 7,
    put_title = 8,  ///< `result_count` bytes of the buffer, or of the heap `index`.
    get_text_list = 9,
    put_text_list = 10,
    list = 11,    ///< Names and handles into the heap `index` -> their number.
    select = 12,  ///< Makes the object current, so that `db-gadg` works on its controls.
    store_controls = 13,
    get_name = 14,  ///< -> the name's handle in key, name.
    get_data = 15,
    put_data = 16,
    set_parent = 17,  ///< By second key, or by name when that is 0.
    set_foreground = 18,
    set_background = 19,
};

/// `db-gadg`: the controls of the current object, with a `ControlRecord`.
enum class DbGadgFunction : std::uint16_t {
    add = 1,  ///< Before key, in the group second key; name -> key.
    update = 2,
    remove = 3,
    read = 4,      ///< By key, or by name when that is 0 -> key, group in second key, name.
    next = 5,      ///< In the order of their creation, of the record's kind unless that is 0.
    put_data = 6,  ///< This and the next take a data area in place of the record.
    get_data = 7,
    drop_data = 8,
    read_anywhere = 9,  ///< By name, whichever window holds the control.
    add_group = 10,     ///< Around the controls from key to second key.
    update_unnamed = 11,
    set_foreground = 12,
    set_background = 13,
};

/// `db-abar`: a window's menus, with a `DbAbarRecord`.
enum class DbAbarFunction : std::uint16_t {
    put_data = 1,
    get_data = 2,
    remove = 3,
    add_item = 4,  ///< The window in key; name -> its name's handle in key, the item's in second key.
    remove_item = 5,
    find_item = 6,
    rename_item = 7,
    list_items = 8,
};

/// `db-name`: with a `DbNameRecord`.
enum class DbNameFunction : std::uint16_t {
    add = 1,
    find = 2,
    remove = 3,
    rename = 4,
    check = 5,  ///< Also left-justifies the name and turns it to upper case.
    next = 6,   ///< Ends with `DbError::name_not_found`.
};

/// `db-save`: with a `DbSaveRecord`. The current object's controls are stored first.
enum class DbSaveFunction : std::uint16_t {
    build_image = 1,
    save = 2,  ///< Every handle of an object or a field changes, and no object stays current.
    load = 3,
    release_file = 4,
    write_font_file = 5,
    renumber_texts = 6,
    write_texts = 7,
    write_copybook = 8,
    number_new_texts = 9,
    renumber_and_write_texts = 10,
    number_new_and_write_texts = 11,
};

/// `db-dpnd`: what depends on the name whose handle is key, with a `DbDpndRecord`.
enum class DbDpndFunction : std::uint16_t { add = 1, remove = 2, release_all = 3, list = 4 };

/// `db-vd`: the blob key, through the heap `index`.
enum class DbVdFunction : std::uint16_t { read = 1, write = 2, no_operation = 3 };

/// `db-font`: with a `DbFontRecord` and the typeface.
enum class DbFontFunction : std::uint16_t {
    add = 1,
    remove = 2,
    read = 3,
    next = 4,
    get_count = 5,
    set_count = 6,
    add_use = 7,
    drop_use = 8,
    next_used = 9,
    map = 10,
};

/// `db-color`: with a `DbColorRecord` and the colour's name.
enum class DbColorFunction : std::uint16_t {
    add = 1,
    remove = 2,
    read = 3,
    next = 4,
    get_count = 5,
    set_count = 6,
    add_use = 7,
    drop_use = 8,
};

}  // namespace qv
