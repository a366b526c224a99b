// The whole painter process of a batch save, `qvpaint -s`, from start to exit. Set TMPDIR to a memory file system to
// leave the disk out of it.
#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include "support/batch_run.h"
#include "support/screenset_files.h"
#include "support/temporary_directory.h"

namespace {

void batch_save(benchmark::State& state, const std::vector<qv::test::WindowPlan>& windows) {
    const qv::test::TemporaryDirectory directory;
    qv::test::write_screenset(directory / "input.gs", windows);
    for ([[maybe_unused]] const auto iteration : state) {
        const int status = qv::test::BatchRun(directory.path(), {"-s", "input.gs", "output.gs"}).wait();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("the save failed");
    }
}

std::vector<qv::test::WindowPlan> windows_of_buttons(int windows, int buttons) {
    std::vector<qv::test::WindowPlan> plans;
    for (int window = 0; window < windows; ++window) {
        qv::test::WindowPlan plan{"WIN-" + std::to_string(window), {}};
        for (int button = 0; button < buttons; ++button)
            plan.buttons.push_back(plan.name + "-PB-" + std::to_string(button));
        plans.push_back(std::move(plan));
    }
    return plans;
}

BENCHMARK_CAPTURE(batch_save, one_button, windows_of_buttons(1, 1))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(batch_save, twenty_windows_of_100_buttons, windows_of_buttons(20, 100))
    ->Unit(benchmark::kMillisecond);

}  // namespace
