// The font definition file: the screenset's named font styles as text, in a section for each platform.
#pragma once

#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

/// Appends the styles to the file that the header names, or else to one beside the screenset.
DbOutcome write_font_file(Runtime& runtime, StoreClient& store, std::string_view screenset_name);

}  // namespace qv::database
