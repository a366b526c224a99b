#include "library/store_entries.h"

namespace qv {

void add_store_entries(Runtime& runtime, Loadable<Store>& store) {
    const Entry fsi = entry([&store](FsiControlBlock& block, Bytes second, Bytes third, Bytes fourth) {
        store->call(block, second, third, fourth);
    });
    for (const char* name : {"fsi", "FORMS-STORAGE-INTERFACE"}) runtime.programs.add(name, fsi, store.canceller());
}

}  // namespace qv
