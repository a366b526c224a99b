// The block of the extension services `qvx` and `qvwinx`: common dialogs, sound and movies, programs, shared blocks,
// and the selection handles of painted windows. Rectangles are in pixels.
#pragma once

#include "interfaces/fields.h"
#include "interfaces/gui_geometry.h"
#include "interfaces/gui_handle.h"

namespace qv {

/// The codes from 1 to `last` that have no name here do nothing; all others initialise.
enum class WinxFunction : std::uint16_t {
    init = 1,
    open_file_dialog = 2,
    save_file_dialog = 3,
    choose_colour = 4,
    test_result = 6,
    keep_texts = 9,
    last_result = 10,
    begin_design = 11,
    set_main_window = 12,
    finish = 13,
    play_sound = 14,
    mci_command = 15,
    open_movie = 16,
    set_key_target = 17,
    hit_handle = 18,
    subclass = 19,
    clear_selection = 20,
    is_iconic = 21,
    watch_window = 22,
    show_window = 23,
    hide_window = 24,
    run_program = 25,
    add_selection = 26,
    remove_selection = 27,
    fit_movie = 28,
    get_version = 29,
    make_sizeable = 30,
    order_back = 39,
    order_front = 40,
    defaults = 43,
    create_shared = 44,
    open_shared = 45,
    close_shared = 46,
    query_registry = 47,
    product_version = 48,
    last = product_version,
};

enum class WinxStatus : std::uint16_t {
    ok = 0,
    yes = 1,  ///< A colour was chosen, the sound played, the window is minimised.
    unsupported_system = 2,
    cancelled = 3,
    last_call_failed = 4,
    already_initialised = 5,
    media_error = 8,
    shared_block_failed = 9,
    no_such_shared_block = 10,

    // From `run_program`.
    program_not_found = 2,
    path_not_found = 3,
    access_denied = 5,
    start_failed = 8,
    bad_program_format = 11,
};

enum class FileDialogFlag : std::uint32_t { confirm_overwrite = 0x2, file_must_exist = 0x1000 };
enum class SoundFlag : std::uint16_t { asynchronous = 0x1, loop = 0x8, keep_playing_sound = 0x10 };
enum class MovieDevice : std::uint32_t { video = 0, animation = 1 };
enum class MovieStyle : std::uint16_t { plain = 0, child = 1, overlapped = 2, popup = 3, inside_parent = 4 };
enum class DesignMode : std::uint16_t { around_window = 0, around_rectangle = 1 };

/// Clockwise from the top left corner.
enum class SelectionHandle : std::uint16_t {
    none = 0,
    top_left,
    top,
    top_right,
    right,
    bottom_right,
    bottom,
    bottom_left,
    left,
};

/// Colours are 0x00BBGGRR.
struct WinxColourRecord {
    Native<std::uint32_t> size;
    Native<GuiHandle> owner;
    Native<std::uint32_t> instance;
    Native<std::uint32_t> colour;
    Native<std::uint32_t> flags_then_custom_colours;  ///< In: the dialog's flags. Out: an `Address`.
    Native<std::uint32_t> flags;
    Reserved<8> after_flags;
};

struct WinxRect {
    Native<std::int16_t> left;
    Native<std::int16_t> top;
    Native<std::int16_t> right;
    Native<std::int16_t> bottom;
};

/// A text that is passed by address is padded with blanks, and the service ends it in place with a zero byte.
struct WinxParmBlock {
    Native<WinxFunction> function;
    Native<GuiHandle> window;
    NativeFlags<FileDialogFlag> dialog_flags;
    Native<GuiHandle> main_window;
    Text<3> default_extension;
    Reserved<1> extension_end;
    Native<Address> file_text;  ///< A file's name, or the command that runs a program.
    Native<Address> directory_text;
    Native<Address> filter_text;  ///< Descriptions and patterns in turn, each ended by a zero byte.
    Native<Address> title_text;
    Native<Address> first_text;
    Native<Address> second_text;
    Native<Address> sound_text;
    NativeFlags<SoundFlag> sound_flags;
    Native<Address> mci_text;
    Native<Address> return_text;
    Native<Address> error_text;
    Native<std::uint16_t> return_length;
    Native<GuiHandle> notify_window;
    Native<std::uint32_t> movie_wait;
    Native<MovieDevice> movie_device;
    Reserved<4> before_movie_style;
    Native<MovieStyle> movie_style;
    Native<GuiHandle> movie_parent;
    WinxColourRecord colour_record;
    Reserved<58> before_status;
    Native<WinxStatus> status;
    Native<std::uint16_t> version;
    Native<DesignMode> design_mode;
    WinxRect handle_rect;
    Native<std::uint16_t> sizeable;
    Native<GuiHandle> handle_window;  ///< Where the handles are drawn, or where keys go.
    Native<std::uint16_t> is_page;
    Reserved<10> before_handle_number;
    Native<SelectionHandle> handle_number;
    Reserved<52> before_fixed_number;
    Native<std::uint32_t> fixed_number;
    Text<3> fixed_text;
    Reserved<9> before_shared_address;
    Native<Address> shared_address;
    Native<std::uint32_t> shared_size;
    Native<std::uint32_t> shared_id;
    Text<256> text;
    Text<256> value_name;
};
static_assert(sizeof(WinxParmBlock) == 800 && offsetof(WinxParmBlock, colour_record) == 84 &&
              offsetof(WinxParmBlock, status) == 174 && offsetof(WinxParmBlock, handle_number) == 206 &&
              offsetof(WinxParmBlock, shared_address) == 276);

}  // namespace qv
