// What the painter tells and asks the person. Without windows, it goes to the console.
#pragma once

#include "interfaces/db_failure.h"
#include "painter/messages/labels.h"
#include "platform/message_client.h"

namespace qv::painter {

enum class Message : std::uint16_t {
    file_not_found = 19,
    generate_copybook_question = 21,
    screens_failed = 24,
    nothing_to_paste = 33,
    no_window_to_paste_into = 34,
    settings_not_written = 35,
    extensions_not_started = 39,
    run_time_save_question = 53,
    save_question = 54,
    font_file_not_written = 62,
    settings_not_copied = 68,
    no_field_for_user_control = 72,
    not_available = 80,
    list_unreadable = 81,
    list_line_too_long = 82,
    command_line_ignored = 83,
    command_line_too_long = 84,
    search_path_too_long = 85,
    list_stopped = 86,
};

/// Of the set that the product's programs share.
enum class GeneralMessage : std::uint16_t {
    no_heap = 2,
    program_missing = 3,
    copybook_failed = 4,
    program_not_started = 5,
};

/// Thrown when the painter cannot go on, after the reason has been given. It ends in order, with a failure status.
struct FatalStop {};

class Messages {
public:
    using Inserts = std::vector<std::string>;

    explicit Messages(Runtime& runtime) : client_(runtime) {}

    void set_owner(GuiHandle window) { client_.set_owner(window); }

    void warn(Message message, Inserts inserts = {});
    void warn(GeneralMessage message, Inserts inserts = {});
    void note(Message message, Inserts inserts = {});
    MessageAnswer ask(Message message, MessageButtons buttons, Inserts inserts = {});

    void show(const DbFailure& failure);
    /// Shows the failure, if it is one.
    template <typename T>
    bool check(const DbResult<T>& result) {
        if (!result) show(result.error());
        return static_cast<bool>(result);
    }

    void report_missing_program(std::string_view name);
    /// For a feature that this version lacks.
    void report_not_available(std::string_view feature);

private:
    MessageClient client_;
};

}  // namespace qv::painter
