// Loads and saves a screenset of many windows. Set TMPDIR to a memory file system to leave the disk out of it.
#include <benchmark/benchmark.h>

#include "support/test_screenset.h"

namespace {

constexpr int buttons_in_a_window = 100;

void load_and_save(benchmark::State& state) {
    qv::test::TestScreenset painter;
    for (int window = 0; window < state.range(0); ++window) {
        const std::string name = "WIN-" + std::to_string(window);
        painter.add_window(name);
        for (int button = 0; button < buttons_in_a_window; ++button)
            painter.add_button(name + "-PB-" + std::to_string(button));
    }
    const std::string path = painter.directory / "large.gs";
    bool sound = static_cast<bool>(painter.screenset.save(path));

    for ([[maybe_unused]] const auto iteration : state)
        sound = sound && painter.screenset.load(path) && painter.screenset.save(path);
    if (!sound) state.SkipWithError("the screenset was not loaded and saved");
}

BENCHMARK(load_and_save)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
