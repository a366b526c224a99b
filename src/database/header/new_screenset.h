// What a screenset has before anything is drawn: a header, three file names, and a dialog that lets the user leave.
#pragma once

#include "interfaces/db_failure.h"
#include "interfaces/os_description.h"
#include "store/store_client.h"

namespace qv::database {

/// A painter that was never given a version passes a placeholder, which is stored as a development version.
VersionText usable_version(const VersionText& version);

/// Whether a screenset's version is one of those two, which the first save by a released painter replaces.
bool is_provisional(const VersionText& version);

DbOutcome write_new_screenset(StoreClient& store, const VersionText& version, const OsDescription& system);

}  // namespace qv::database
