/*
 * Resolves the file names stored in a screenset and decides which of those files may be written.
 * Agreement is kept in the shared `runtime_`, refusal in `refused_`, and both use the path as
 * `reached` returns it, so a path must be converted the same way before it is looked up.
 */
#include "painter/resources/outside_writes.h"

#include "database/generators/font_file.h"

namespace qv::painter {

std::string OutsideWrites::path_of(std::string_view stored_name) const {
    return runtime_.file_names.beside(file_.name, stored_name);
}

Result<std::string, FileStatus> OutsideWrites::file_of(std::string_view stored_name) const {
    const std::string beside = path_of(stored_name);
    // An existing file is preferred; `for_writing` is asked only when none is located, and its
    // failure is passed on.
    if (const auto existing = runtime_.file_names.locate(beside)) return *existing;
    return runtime_.file_names.for_writing(beside);
}

std::optional<std::string> OutsideWrites::missing_folder(std::string_view stored_name) const {
    std::string directory = FileNameParts::split(path_of(stored_name)).directory;
    if (directory.empty() || runtime_.file_names.locate(directory)) return std::nullopt;
    return directory;
}

std::optional<std::string> OutsideWrites::font_definitions(std::string_view stored_name) const {
    const auto path = database::font_file_path(runtime_.file_names, file_.name, stored_name);
    return path ? std::optional(*path) : std::nullopt;
}

void OutsideWrites::named_by_person(const std::string& path) {
    const std::string whole = runtime_.file_names.reached(path);
    runtime_.agreed_writes.agree(whole);
    // `may_write` would let the agreement win anyway, but `unasked_misses` looks only at
    // `refused_` and would go on hiding failures for this file.
    refused_.erase(whole);
}

bool OutsideWrites::may_write(const std::string& path) {
    const std::string whole = runtime_.file_names.reached(path);
    // Agreement is tested before refusal, and both before the question, so a file that has been
    // answered for is not asked about again.
    if (runtime_.file_names.in_folder_of(file_.name, path) || runtime_.agreed_writes.agreed(whole)) return true;
    if (refused_.contains(whole)) return false;

    const std::string folder = FileNameParts::split(runtime_.file_names.absolute(file_.name)).directory;
    // Return must not write outside the folder: No is the default.
    constexpr unsigned no = 1;
    if (messages_.ask(Message::outside_write_question, MessageButtons::yes_no, {whole, folder}, no) !=
        MessageAnswer::yes) {
        // Any answer other than yes is remembered as a refusal.
        refused_.insert(whole);
        return false;
    }
    runtime_.agreed_writes.agree(whole);
    return true;
}

std::vector<DbFailure> OutsideWrites::unasked_misses() {
    std::vector<DbFailure> missed = runtime_.missed_writes.take_unshown();
    std::erase_if(missed, [this](const DbFailure& failure) {
        // Both conditions must hold: another kind of failure on a refused file is still reported.
        return failure.is(DbError::font_file_outside_folder) && refused_.contains(failure.name);
    });
    return missed;
}

}  // namespace qv::painter
