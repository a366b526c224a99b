/*
 * Enters the store under two names and the file programs beside it. The file programs are plain
 * functions that take the run-time, so they have no canceller.
 */
#include "library/store_entries.h"

#include "store/file/file_programs.h"

namespace qv {
namespace {

// Control and Blocks are deduced from the program's signature, which thus fixes the blocks its
// entry expects.
template <typename Control, typename... Blocks>
Entry file_entry(Runtime& runtime, void (*program)(Runtime&, Control&, Blocks&...)) {
    return entry([&runtime, program](Control& control, Blocks&... blocks) { program(runtime, control, blocks...); });
}

}  // namespace

void add_store_entries(Runtime& runtime, Loadable<Store>& store) {
    const Entry fsi = entry([&store](FsiControlBlock& block, Bytes second, Bytes third, Bytes fourth) {
        store->call(block, second, third, fourth);
    });
    // Both names share one entry and one store, so cancelling either affects both.
    for (const char* name : {"fsi", "FORMS-STORAGE-INTERFACE"}) runtime.programs.add(name, fsi, store.canceller());
    runtime.programs.add("fsisload", file_entry(runtime, store::fsisload));
    runtime.programs.add("fsissave", file_entry(runtime, store::fsissave));
}

}  // namespace qv
