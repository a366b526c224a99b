#include "runtime/runtime.h"

#include "runtime/heap_entries.h"
#include "runtime/text_services.h"

namespace qv {

// Stores what it is given, then enters the heap and text services in `programs`, so that they can
// be called by name.
Runtime::Runtime(FileSystem& file_system, Console& report_to, Environment variables)
    : files(file_system), console(report_to), environment(std::move(variables)) {
    add_heap_entries(programs, heaps);
    add_text_service_entries(programs);
}

}  // namespace qv
