/*
 * Shows the painter's messages through the message client and turns failures into readable
 * warnings. A failure to write a file is given a reason in words by the platform, and what has no
 * such reason falls back to the database's own message. The checking functions return whether the
 * outcome was good, so a caller can show and test in one step. Whether the run is a batch run
 * changes the wording of a few messages, so it has to be set before they are shown.
 */
#include "painter/messages/messages.h"

#include "platform/write_failure.h"
#include "runtime/file_names.h"

namespace qv::painter {
namespace {

/// The database names a file that it could not write by its own name alone.
bool names_a_file(const DbFailure& failure) {
    // For these two statuses the functions below read the failure's detail as a file status.
    return failure.is(FsiStatus::file_open) || failure.is(FsiStatus::file_close);
}

// The two enumerations number their messages independently: 5 is one text in the painter's set and
// another in this one. The type of the argument picks the overload, and with it the set.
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
    // A file that the database writes beside the screenset could not be written, and the system said why.
    const bool written = failure.is(FsiStatus::file_open) || failure.is(FsiStatus::file_close);
    // A detail of 0 carries no reason, so such a failure goes on to the database's own message at
    // the end.
    if (written && failure.detail != 0) {
        const auto why = platform::why_not_written(catalogue_, FileStatus{static_cast<std::uint8_t>(failure.detail)});
        return warn(Message::file_not_written, {failure.name, why});
    }
    // The store's own advice on a file that is not a screenset is meant for a file chooser.
    if (batch_run_ && (failure.is(FsiStatus::not_a_file) || failure.is(FsiStatus::not_screenset))) {
        return warn(
            failure.is(FsiStatus::not_a_file) ? Message::batch_input_not_screenset : Message::batch_input_damaged,
            {failure.name});
    }
    // The status code is itself the message number in the database's set. The detail goes in as
    // the first insert and the name as the second.
    client_.show(db_message_set, number_of(failure.code), warning,
                 {std::string(Digits<5>(failure.detail).view()), failure.name});
}

bool Messages::check_output(const DbOutcome& outcome, std::string_view path) {
    if (outcome) return true;
    // The outcome is const, so a copy takes the full path. The name has to be replaced before
    // show, which inserts it. Other failures keep the name they came with.
    DbFailure failure = outcome.error();
    if (names_a_file(failure)) failure.name = path;
    show(failure);
    return false;
}

bool Messages::check_output_beside(const DbOutcome& outcome, std::string_view screenset) {
    if (outcome || !names_a_file(outcome.error())) return check(outcome);
    // The failure brings only the file's own name. Joined to the screenset's folder, "b.cpy"
    // beside "/work/a.scr" is reported as "/work/b.cpy".
    return check_output(outcome, FileNameParts{FileNameParts::split(screenset).directory, outcome.error().name}.join());
}

// Nothing returned means that there are no words for this failure here, and the callers then pass
// it whole to show.
std::optional<std::string> Messages::why_not_saved(const DbFailure& failure) const {
    if (names_a_file(failure)) {
        return platform::why_not_written(catalogue_, FileStatus{static_cast<std::uint8_t>(failure.detail)});
    }
    if (failure.is(FsiStatus::bad_length)) return text(Message::save_refused_screenset_too_large);
    return std::nullopt;
}

void Messages::show_save_failure(const DbFailure& failure, std::string_view path, bool earlier_version) {
    const auto because = why_not_saved(failure);
    if (!because) return show(failure);
    // Both texts take the path first and the reason second, so only the message number depends on
    // whether an earlier version was kept.
    warn(earlier_version ? Message::save_failed_earlier_kept : Message::save_failed, {std::string(path), *because});
}

void Messages::show_backup_failure(const DbFailure& failure, std::string_view path) {
    const auto because = why_not_saved(failure);
    if (!because) return show(failure);
    warn(Message::backup_failed, {std::string(path), *because});
}

void Messages::show_backup_not_kept(std::string_view path, std::string_view kept, FileStatus status) {
    warn(Message::earlier_backup_not_kept,
         {std::string(kept), platform::why_not_written(catalogue_, status), std::string(path)});
}

void Messages::show_settings_not_kept(std::string_view name, std::optional<FileStatus> status) {
    // Without a status the reason is itself a message of the painter's set. If that text is absent
    // the reason is empty, and the warning still appears.
    const std::string because =
        status ? platform::why_not_written(catalogue_, *status)
               : catalogue_.text(painter_message_set, number_of(Message::home_not_set)).value_or("");
    warn(Message::settings_not_kept, {std::string(name), because});
}

void Messages::show_settings_not_written(std::string_view name, FileStatus status, std::string_view sections) {
    warn(Message::settings_not_written,
         {std::string(name), platform::why_not_written(catalogue_, status), std::string(sections)});
}

void Messages::show_copybook_failure(ToolResult result, std::string_view path) {
    // Only some results have a reason in words. The others are reported by number, and there the
    // path is the second insert instead of the first.
    if (const auto why = platform::why_not_written(catalogue_, result)) {
        return warn(GeneralMessage::copybook_not_written, {std::string(path), *why});
    }
    warn(GeneralMessage::copybook_failed, {std::string(Digits<5>(number_of(result)).view()), std::string(path)});
}

std::string Messages::text(Message message, Inserts inserts) const {
    // Padding to three makes the indexes below valid however few inserts were given, and a fourth
    // or later one is dropped. The parameter is a copy, so the caller's list stays as it was.
    inserts.resize(3);
    return catalogue_.text(painter_message_set, number_of(message), {inserts[0], inserts[1], inserts[2]}).value_or("");
}

// It only shows the message and returns; ending the run is left to the caller.
void Messages::report_missing_program(std::string_view name) {
    const GeneralMessage message =
        batch_run_ ? GeneralMessage::program_missing_in_batch : GeneralMessage::program_missing;
    client_.show(general_message_set, number_of(message), {.icon = MessageIcon::error}, {std::string(name)});
}

void Messages::report_not_available(std::string_view feature) {
    warn(Message::not_available, {std::string(feature)});
}

}  // namespace qv::painter
