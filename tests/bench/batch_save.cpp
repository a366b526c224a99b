// The whole painter process of a batch save, `qvpaint -s`, from start to exit. Set TMPDIR to a memory file system to
// leave the disk out of it. Beside the time, each round reports the processor time and the page faults of the painter
// process itself, which the benchmark's own processor time does not include.
#include <sys/resource.h>
#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include "support/batch_run.h"
#include "support/screenset_files.h"
#include "support/temporary_directory.h"

namespace {

/// Of the child processes that have ended and been waited for.
struct ChildUsage {
    double processor_ms = 0;
    double page_faults = 0;

    static ChildUsage now() {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        const auto ms = [](const timeval& time) {
            return 1e3 * static_cast<double>(time.tv_sec) + 1e-3 * time.tv_usec;
        };
        return {ms(usage.ru_utime) + ms(usage.ru_stime), static_cast<double>(usage.ru_minflt + usage.ru_majflt)};
    }
};

void batch_save(benchmark::State& state, const std::vector<qv::test::WindowPlan>& windows) {
    const qv::test::TemporaryDirectory directory;
    qv::test::write_screenset(directory / "input.gs", windows);
    const ChildUsage before = ChildUsage::now();
    for ([[maybe_unused]] const auto iteration : state) {
        const int status = qv::test::BatchRun(directory.path(), {"-s", "input.gs", "output.gs"}).wait();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("the save failed");
    }
    const ChildUsage after = ChildUsage::now();
    state.counters["processor_ms"] = {after.processor_ms - before.processor_ms, benchmark::Counter::kAvgIterations};
    state.counters["page_faults"] = {after.page_faults - before.page_faults, benchmark::Counter::kAvgIterations};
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
