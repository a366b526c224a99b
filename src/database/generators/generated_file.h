// Where a file that is generated beside a screenset goes, and how a failure to write it is reported.
#pragma once

#include "interfaces/db_failure.h"
#include "runtime/runtime.h"

namespace qv::database {

/// The path for a name whose extension we supplied.
DbResult<std::string> generated_path(const FileNames& names, const FileNameParts& parts);

/// A failure leaves the old file as it was.
DbOutcome write_generated_file(FileSystem& files, const std::string& path, std::string_view text);

/// The failure's name is the file's without its folder, so that it fits the control block. Its detail is the file
/// system's reason, as a save gives it.
DbFailure file_failure(FsiStatus status, std::string_view path, FileStatus reason = FileStatus::ok);

}  // namespace qv::database
