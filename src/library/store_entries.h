// Enters the screenset store in the table of programs by name.
#pragma once

#include "runtime/loadable.h"
#include "store/store.h"

namespace qv {

void add_store_entries(Runtime& runtime, Loadable<Store>& store);

}  // namespace qv
