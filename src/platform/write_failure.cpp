/*
 * Translates the status of a failed write into message words and into a generator's result, and
 * such a result back into words. One table serves both directions: `no_space` travels as
 * `disk_full`, and either gives `written_disk_full`. A status without a row falls back on
 * `refused`.
 */
#include "platform/write_failure.h"

#include <algorithm>

#include "platform/platform_messages.h"

namespace qv::platform {
namespace {

struct Reason {
    FileStatus status;
    Message words;
    ToolResult result;
};

constexpr Reason reasons[] = {
    {FileStatus::denied, Message::written_read_only, ToolResult::file_read_only},
    {FileStatus::no_space, Message::written_disk_full, ToolResult::disk_full},
    {FileStatus::not_found, Message::written_no_folder, ToolResult::folder_missing},
    {FileStatus::io_error, Message::written_disk_error, ToolResult::disk_error},
    {FileStatus::too_large, Message::written_too_large, ToolResult::file_too_large},
    {FileStatus::bad_name, Message::written_bad_name, ToolResult::bad_file_name},
    {FileStatus::held, Message::written_held, ToolResult::file_held},
    {FileStatus::not_a_file, Message::written_not_a_file, ToolResult::not_a_file},
    {FileStatus::changed_elsewhere, Message::written_changed_elsewhere, ToolResult::file_not_written},
};
/// For a status that has no reason of its own.
constexpr Reason refused{FileStatus::ok, Message::written_refused, ToolResult::file_not_written};

// The reference is to a constant of static lifetime, so it stays good after the call.
const Reason& reason_of(FileStatus status) {
    const auto found = std::ranges::find(reasons, status, &Reason::status);
    return found == std::end(reasons) ? refused : *found;
}

}  // namespace

// Call it only after a failure: `ok` has no row in the table and would get the words of `refused`.
std::string why_not_written(MessageCatalogue& messages, FileStatus status) {
    return message_text(messages, reason_of(status).words);
}

ToolResult tool_result_of(FileStatus status) {
    // `ok` is answered first, since `reason_of` would turn it into `file_not_written`.
    return status == FileStatus::ok ? ToolResult::done : reason_of(status).result;
}

std::optional<std::string> why_not_written(MessageCatalogue& messages, ToolResult result) {
    const auto found = std::ranges::find(reasons, result, &Reason::result);
    if (found != std::end(reasons)) return message_text(messages, found->words);
    if (result == refused.result) return message_text(messages, refused.words);
    return std::nullopt;
}

}  // namespace qv::platform
