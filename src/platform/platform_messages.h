// The texts of the platform services and of the desktop's own dialogs: resources/messages/platform.msg.
#pragma once

#include "interfaces/number.h"
#include "runtime/message_catalogue.h"

namespace qv::platform {

// Each number is the key under which `message_text` looks up its text in the set "platform", so it
// has to match the number in the message file. The order of the lines here has no effect, but
// changing a value fetches another text or none.
enum class Message : unsigned {
    no_display = 1,
    no_desktop = 2,
    message_missing = 3,
    product_name = 4,

    all_files = 10,
    files_of_type = 11,
    replace_file = 12,
    path_too_long = 13,
    bad_file_name = 14,

    // Why a file could not be written.
    written_read_only = 40,
    written_disk_full = 41,
    written_no_folder = 42,
    written_disk_error = 43,
    written_too_large = 44,
    written_refused = 45,
    written_bad_name = 46,
    written_held = 47,
    written_not_a_file = 48,
    written_changed_elsewhere = 49,

    stop_button = 20,
    enter_button = 21,
    unlabelled_field = 22,
    help_title = 23,
    help_pages = 24,
    untitled_window = 25,
    design_surface = 26,

    media_done = 30,
    media_unknown_command = 31,
    media_cannot_open = 32,
    media_alias_in_use = 33,
    media_not_open = 34,
    media_cannot_play = 35,
    media_bad_window = 36,
    media_bad_name = 37,
    insert_object_title = 60,
};

inline std::string message_text(MessageCatalogue& messages, Message message,
                                std::initializer_list<std::string_view> inserts = {}) {
    // A caller gets a text to show even when the catalogue has none: without number 60, the title
    // of the insert dialog reads "Message 60 of the set "platform" is missing: check QVGDIR."
    const unsigned number = number_of(message);
    return messages.text("platform", number, inserts)
        .value_or("Message " + std::to_string(number) + " of the set \"platform\" is missing: check QVGDIR.");
}

}  // namespace qv::platform
