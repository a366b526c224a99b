#include "painter/messages/messages.h"

#include "runtime/file_system.h"

namespace qv::painter {
namespace {

constexpr std::string_view general_message_set = "QV";
constexpr MessageStyle warning{.icon = MessageIcon::warning};

}  // namespace

void Messages::warn(Message message, Inserts inserts) {
    client_.show(painter_message_set, number_of(message), warning, std::move(inserts));
}

void Messages::warn(GeneralMessage message, Inserts inserts) {
    client_.show(general_message_set, number_of(message), warning, std::move(inserts));
}

void Messages::note(Message message, Inserts inserts) {
    client_.show(painter_message_set, number_of(message), {.icon = MessageIcon::information}, std::move(inserts));
}

MessageAnswer Messages::ask(Message message, MessageButtons buttons, Inserts inserts, unsigned default_button) {
    return client_.show(painter_message_set, number_of(message), {buttons, MessageIcon::question, default_button},
                        std::move(inserts));
}

void Messages::show(const DbFailure& failure) {
    client_.show(db_message_set, number_of(failure.code), warning,
                 {std::string(Digits<5>(failure.detail).view()), failure.name});
}

void Messages::show_save_failure(const DbFailure& failure, std::string_view path, bool earlier_version) {
    const bool written = failure.is(FsiStatus::file_open) || failure.is(FsiStatus::file_close);
    if (!written && !failure.is(FsiStatus::bad_length)) return show(failure);

    Message reason = Message::save_refused_screenset_too_large;
    if (written) {
        switch (FileStatus{static_cast<std::uint8_t>(failure.detail)}) {
        case FileStatus::denied: reason = Message::save_refused_read_only; break;
        case FileStatus::no_space: reason = Message::save_refused_disk_full; break;
        case FileStatus::not_found: reason = Message::save_refused_no_folder; break;
        case FileStatus::io_error: reason = Message::save_refused_disk_error; break;
        case FileStatus::too_large: reason = Message::save_refused_too_large; break;
        case FileStatus::bad_name: reason = Message::save_refused_bad_name; break;
        default: reason = Message::save_refused_other;
        }
    }
    const std::string because = catalogue_.text(painter_message_set, number_of(reason)).value_or("");
    warn(earlier_version ? Message::save_failed_earlier_kept : Message::save_failed, {std::string(path), because});
}

void Messages::report_missing_program(std::string_view name) {
    client_.show(general_message_set, number_of(GeneralMessage::program_missing), {.icon = MessageIcon::error},
                 {std::string(name)});
}

void Messages::report_not_available(std::string_view feature) {
    warn(Message::not_available, {std::string(feature)});
}

}  // namespace qv::painter
