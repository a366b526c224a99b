// The store's share of opening and saving a large screenset: 20 windows of 100 buttons.
#include <benchmark/benchmark.h>

#include "store/store_client.h"
#include "support/test_runtime.h"

namespace {

using namespace qv;

// Members are built before the constructor's body runs, so `store` and `path` are ready when the
// screenset is made and saved there.
struct LargeScreenset : test::TestRuntime {
    LargeScreenset() {
        store.init({});
        for (int window = 0; window < 20; ++window) {
            // add_control names no window, so the window has to be selected first.
            store.select_object(*store.add_object({}, "WIN" + std::to_string(window)));
            for (int button = 0; button < 100; ++button) {
                // Numbered on through all windows, so no name comes twice: button 7 of window 3 is
                // PB307.
                const std::string name = "PB" + std::to_string(100 * window + button);
                store.put_control_data(*store.add_control({.kind = ControlKind::push_button}, name), ByteBuffer(20));
            }
            // Has to come before the next window is selected.
            store.store_controls();
        }
        // Gives load_screenset its file.
        store.save(path, {});
    }

    Loadable<Store> program{runtime};
    StoreClient store{program};
    const std::string path = directory / "large.gs";
};

// The screenset is built outside the timed loop.
void load_screenset(benchmark::State& state) {
    LargeScreenset large;
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(large.store.load(large.path));
}
BENCHMARK(load_screenset)->Unit(benchmark::kMillisecond);

void save_screenset(benchmark::State& state) {
    LargeScreenset large;
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(large.store.save(large.path, {}));
}
BENCHMARK(save_screenset)->Unit(benchmark::kMillisecond);

}  // namespace
