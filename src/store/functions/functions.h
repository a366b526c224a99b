// The store's functions, by family. Each family answers `bad_function` for a code that is not its own.
#pragma once

#include "store/functions/call.h"
#include "store/model/screenset.h"

namespace qv::store {

/// The store as a whole, its file, its header and blobs.
FsiStatus screenset_function(Screenset& screenset, Call& call);
FsiStatus field_function(Screenset& screenset, Call& call);
FsiStatus object_function(Screenset& screenset, Call& call);
FsiStatus control_function(Screenset& screenset, Call& call);
/// Names and their dependencies.
FsiStatus name_function(Screenset& screenset, Call& call);
FsiStatus font_function(FontTable& fonts, Call& call);
FsiStatus color_function(ColorTable& colors, Call& call);

/// What fields, objects and controls share with the functions on names.
FsiStatus release_dependencies_of(Screenset& screenset, StoreHandle name);
FsiStatus list_dependencies_of(Screenset& screenset, Call& call, StoreHandle name);

/// The block stays in its heap until the next save.
inline FsiStatus detach(RecordHandle& block) {
    block = 0;
    return FsiStatus::ok;
}

}  // namespace qv::store
