/*
 * Settles the path of a generated file, replaces its content as a whole, and turns what goes wrong
 * into a failure that names the file.
 */
#include "database/generators/generated_file.h"

#include "runtime/whole_files.h"

namespace qv::database {

DbResult<std::string> generated_path(const FileNames& names, const FileNameParts& parts) {
    // A default extension is only added to a name that seems to have none.
    const bool seems_extended = parts.base.find('.') != std::string::npos;
    // A base such as "my.fonts" is therefore joined with its extension beforehand, while "fonts"
    // is passed with the extension apart.
    const auto path = seems_extended
                          ? names.for_writing(parts.join())
                          : names.for_writing(FileNameParts{parts.directory, parts.base}.join(), parts.extension);
    if (parts.base.empty() || !path) return file_failure(FsiStatus::file_open, parts.join());
    return *path;
}

DbOutcome write_generated_file(FileSystem& files, const std::string& path, std::string_view text) {
    const WriteOutcome outcome = replace_file(files, path, as_bytes(text));
    if (outcome) return Done{};
    // A failure at any stage after opening is reported as `file_close`.
    return file_failure(outcome.stage == WriteOutcome::Stage::opening ? FsiStatus::file_open : FsiStatus::file_close,
                        path, outcome.status);
}

DbFailure file_failure(FsiStatus status, std::string_view path, FileStatus reason) {
    // Both kinds of slash end a folder. If there is none, `npos` + 1 wraps to 0 and the whole path
    // is kept.
    return {.code = db_error(status),
            .detail = number_of(reason),
            .name = std::string(path.substr(path.find_last_of("/\\") + 1))};
}

}  // namespace qv::database
