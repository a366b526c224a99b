#include "painter/messages/messages.h"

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

MessageAnswer Messages::ask(Message message, MessageButtons buttons, Inserts inserts) {
    return client_.show(painter_message_set, number_of(message), {buttons, MessageIcon::question}, std::move(inserts));
}

void Messages::show(const DbFailure& failure) {
    client_.show(db_message_set, number_of(failure.code), warning,
                 {std::string(Digits<5>(failure.detail).view()), failure.name});
}

void Messages::report_missing_program(std::string_view name) {
    client_.show(general_message_set, number_of(GeneralMessage::program_missing), {.icon = MessageIcon::error},
                 {std::string(name)});
}

void Messages::report_not_available(std::string_view feature) {
    warn(Message::not_available, {std::string(feature)});
}

}  // namespace qv::painter
