// The font definition file: the screenset's named font styles as text, in a section for each platform.
#pragma once

#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

/// Appends the styles to the file that the header names, or else to one beside the screenset. A file outside the
/// screenset's folder is only written when the person has agreed to it (`Runtime::agreed_writes`).
DbOutcome write_font_file(Runtime& runtime, StoreClient& store, std::string_view screenset_name);
/// The same, with the name of the font resource file that the header holds (blank for none).
DbOutcome write_font_file(Runtime& runtime, StoreClient& store, std::string_view screenset_name,
                          std::string_view own_name);

/// The path of that file, from the font resource file that the header names (`stored_name`, which may be blank).
DbResult<std::string> font_file_path(const FileNames& names, std::string_view screenset_name,
                                     std::string_view stored_name);

}  // namespace qv::database
