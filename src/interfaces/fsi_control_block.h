// The first block of every call to the screenset store `fsi`. Programs in the library use `StoreClient`.
#pragma once

#include "interfaces/record_handle.h"

namespace qv {

enum class FsiFunction : std::uint16_t {
    init = 11,
    terminate = 12,
    new_screenset = 21,
    put_header = 22,
    get_header = 23,
    put_sset_data = 24,
    get_sset_data = 25,
    load = 26,
    save = 27,

    field_add = 41,
    field_update = 42,
    field_read = 43,
    field_next = 44,
    field_delete = 45,
    field_nop = 46,
    field_add_group = 47,
    field_update_2 = 48,
    field_put_data = 49,
    field_get_data = 50,
    field_drop_data = 51,
    field_release_deps = 52,
    field_list_deps = 53,
    field_add_data = 54,
    field_update_3 = 55,
    field_move_up = 56,
    field_indent = 57,
    field_outdent = 58,
    field_move_down = 59,

    obj_add = 71,
    obj_delete = 72,
    obj_first_unsupported = 73,
    obj_last_unsupported = 74,
    obj_clear_controls = 75,
    obj_update = 76,
    obj_read = 77,
    obj_next = 78,
    obj_prev = 79,
    obj_put_data = 80,
    obj_get_data = 81,
    obj_drop_data = 82,
    obj_list = 83,
    obj_get_extra = 84,
    obj_put_extra = 85,
    obj_select = 86,
    obj_store = 87,
    obj_put_blob = 88,
    obj_get_blob = 89,
    obj_drop_blob = 90,
    obj_set_parent = 91,
    obj_put_blob_2 = 92,  ///< The title.
    obj_release_deps = 93,
    obj_list_deps = 94,
    obj_get_name = 95,
    obj_set_color_1 = 96,
    obj_set_color_2 = 97,

    ctl_add = 121,
    ctl_update = 122,
    ctl_delete = 123,
    ctl_move = 124,
    ctl_add_container = 125,
    ctl_update_2 = 126,
    ctl_first_unsupported = 127,
    ctl_last_unsupported = 130,
    ctl_read = 131,
    ctl_next = 132,
    ctl_next_2 = 133,  ///< The other way round.
    ctl_put_data = 134,
    ctl_drop_data = 135,
    ctl_get_data = 136,
    ctl_release_deps = 137,
    ctl_list_deps = 138,
    ctl_push = 139,
    ctl_pop = 140,
    ctl_set_color_1 = 141,
    ctl_set_color_2 = 142,

    blob_write = 181,
    blob_read = 182,
    blob_nop = 183,

    dpnd_add = 201,
    dpnd_delete = 202,
    dpnd_release = 203,
    dpnd_list = 204,

    name_add = 221,
    name_find = 222,
    name_delete = 223,
    name_next = 224,

    font_add = 231,
    font_delete = 232,
    font_read = 233,
    font_next = 234,
    font_get_count = 235,
    font_set_count = 236,
    font_add_use = 237,
    font_drop_use = 238,
    font_next_used = 239,

    color_add = 241,
    color_delete = 242,
    color_read = 243,
    color_next = 244,
    color_get_count = 245,
    color_set_count = 246,
    color_add_use = 247,
    color_drop_use = 248,
    color_get_length = 249,
};

/// A refusal by the dependency callback comes back as a status too, with the callback's own number.
enum class FsiStatus : std::uint16_t {
    ok = 0,
    bad_function = 200,
    not_supported = 201,
    locked = 202,
    no_name = 203,
    duplicate_name = 204,
    no_heap = 205,
    open_heap = 206,
    close_heap = 207,
    read_heap = 208,
    write_heap = 209,
    not_screenset = 211,  ///< Also a damaged file.
    no_object = 212,      ///< Also the end of a walk through the objects.
    no_data = 213,
    table_full = 214,
    not_group = 215,  ///< Also an object that cannot be the parent.
    end = 216,        ///< The end of a walk, or no such field or control.
    no_database = 217,
    not_movable = 218,
    no_number = 220,
    nothing_to_move = 221,
    too_deep = 223,
    wrong_kind = 224,
    read_caller_heap = 226,   ///< Also an area that holds less than was stated, or data above 65535 bytes.
    write_caller_heap = 227,  ///< Also an area that is too small for the answer.
    no_dependency = 228,
    no_font = 229,
    font_full = 230,
    font_in_use = 231,
    file_locked = 232,
    no_key = 233,
    stack_full = 234,
    stack_empty = 235,
    no_color = 236,
    color_add = 237,
    color_delete = 238,
    /// Loaded in full, from a file of the early store version that may not be portable; a warning.
    unportable_early_file = 239,
    font_image = 240,
    color_image = 241,
    name_loop = 242,
    color_index = 244,
    warn_type14 = 245,  ///< An old file with an OLE object: the load has failed.
    file_refused = 246,
    bad_kind = 247,
    unportable_late_file = 248,  ///< As `unportable_early_file`, for the late version.
    file_open = 291,
    file_close = 294,  ///< The file could not be written.
    not_a_file = 295,
    bad_length = 296,
};

/// What a call asks for, and what a record's lock byte holds afterwards.
enum class LockMode : std::uint8_t {
    none = 0,
    no_writing = 1,
    exclusive = 2,
    release = 3,
};

struct FsiControlBlock {
    BigEndian<FsiFunction> function;
    BigEndian<FsiStatus> status;
    LockMode lock_mode = LockMode::none;
    Reserved<3> unused;
    BigEndian<std::uint16_t> data_length;
    BigEndian<HeapId> heap;  ///< When set, data travels in this heap, from offset 1, and not in an area.
    RecordHandle handle;     ///< For `init`: the callback, as a `Native<Address>`.
    RecordHandle handle_2;
};
static_assert(sizeof(FsiControlBlock) == 20 && offsetof(FsiControlBlock, handle) == 12);

/// Lengths are 16 bits wide.
inline constexpr std::size_t fsi_data_limit = UINT16_MAX;

/// Where a caller's data starts in the caller's heap.
inline constexpr std::size_t fsi_heap_origin = 1;

}  // namespace qv
