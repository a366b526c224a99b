// Loads any bytes as a screenset file. What loads is walked, saved, loaded again and taken apart; what does not load
// must leave the store empty.
#include <cstdlib>

#include "support/store_dump.h"
#include "support/test_runtime.h"

namespace {

using namespace qv;

void expect(bool condition) {
    if (!condition) std::abort();
}

void save_and_load(StoreClient& store, const std::string& path) {
    const FsiStatus saved = store.save(path, {});
    if (saved == FsiStatus::bad_length) return;
    expect(saved == FsiStatus::ok && store.load(path).status == FsiStatus::ok);
}

void take_apart(StoreClient& store) {
    while (const auto field = store.next_field()) {
        if (store.delete_field(field->handle) != FsiStatus::ok) break;
    }
    while (const auto object = store.next_object()) {
        if (store.delete_object(object->handle) != FsiStatus::ok) break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::TestRuntime host;
    Loadable<Store> program(host.runtime);
    StoreClient store(program);
    const std::string empty = test::dump(store);

    const std::string path = host.directory.write("input.gs", as_text({data, size}));
    const LoadOutcome outcome = store.load(path);
    const std::string loaded = test::dump(store);
    if (!outcome.loaded() && outcome.status != FsiStatus::warn_type14) {
        expect(loaded == empty);
        return 0;
    }
    save_and_load(store, path);
    take_apart(store);
    save_and_load(store, path);
    return 0;
}
