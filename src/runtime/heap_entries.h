// The virtual-file routines, with which a caller outside the library makes the heaps that it passes to programs.
// docs/library.md gives their blocks.
#pragma once

#include "runtime/heap_service.h"
#include "runtime/program_table.h"

namespace qv {

void add_heap_entries(ProgramTable& programs, HeapService& heaps);

}  // namespace qv
