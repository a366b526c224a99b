// The text form's import: how its time and memory grow with the text, and what putting the screenset back costs when
// the database refuses the last line. Peak memory is read from outside, with `/usr/bin/time -v`.
#include <benchmark/benchmark.h>

#include "runtime/vxconfig.h"
#include "support/test_screenset.h"
#include "tools/exchange/text_import.h"

namespace {

using namespace qv;

// Builds a header line and one line for each window, W0, W1 and so on, so the names do not repeat
// within a text.
std::string windows_text(std::int64_t count, bool refused_at_the_end) {
    std::string text = "quovant-screenset 1\n";
    for (std::int64_t i = 0; i < count; ++i) {
        text += "window W" + std::to_string(i) + " class=window x=0 y=0 width=100 height=100\n";
    }
    // A master field that the screenset does not have is refused only when the control is added, after the windows.
    if (refused_at_the_end) text += "control kind=entry-field name=LAST field=MISSING\n";
    return text;
}

void import_windows(benchmark::State& state, bool refused) {
    const std::string text = windows_text(state.range(0), refused);
    for ([[maybe_unused]] const auto iteration : state) {
        // Each iteration imports into a new screenset, and setting that up is kept out of the
        // measured time.
        state.PauseTiming();
        test::TestScreenset painter;
        state.ResumeTiming();
        const bool imported = static_cast<bool>(tools::import_screenset(painter.library.database(), text));
        // Equal values are wrong both ways: an import that succeeded although a refusal was
        // expected, or one that failed although it should succeed.
        if (imported == refused) state.SkipWithError("the import did not end as expected");
    }
}

void import_of_many_windows(benchmark::State& state) {
    import_windows(state, false);
}
void refused_import_of_many_windows(benchmark::State& state) {
    import_windows(state, true);
}
// The second size is four times the first, so a time that grows in proportion to the text also
// grows about fourfold, a quadratic one about sixteenfold.
BENCHMARK(import_of_many_windows)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(refused_import_of_many_windows)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond)->Iterations(1);

void import_of_blank_lines(benchmark::State& state) {
    // Each byte after the header is a line of its own: 1 << 20 gives 1048576 blank lines. They add
    // no windows, so one screenset serves all iterations.
    const std::string text = "quovant-screenset 1\n" + std::string(static_cast<std::size_t>(state.range(0)), '\n');
    test::TestScreenset painter;
    for ([[maybe_unused]] const auto iteration : state) {
        benchmark::DoNotOptimize(tools::import_screenset(painter.library.database(), text));
    }
    // Counts the blank lines only, without the 20 bytes of the header.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(import_of_blank_lines)->Arg(1 << 20)->Arg(1 << 24)->Unit(benchmark::kMillisecond);

void reading_a_long_configuration(benchmark::State& state) {
    test::TestRuntime host;
    std::string text = "[QVDEFN]\n";
    while (text.size() < static_cast<std::size_t>(state.range(0))) text += "AUTO PROPERTIES                ON\n";
    host.directory.write(".qv.cfg", text);
    const ConfigFileName path("$HOME/.qv.cfg");
    for ([[maybe_unused]] const auto iteration : state) {
        // A new reader for each iteration, so none starts with what an earlier one has read.
        VxConfig config(host.runtime);
        ConfigValue value;
        std::size_t read = 0;
        ConfigStatus status = config.call(ConfigFunction::open, ConfigKey("QVDEFN"), bytes_of(value), path);
        // Counts the calls that succeed, the opening one included, and ends at the first status
        // other than ok.
        for (; status == ConfigStatus::ok; ++read) {
            status = config.call(ConfigFunction::next, ConfigKey("QVDEFN"), bytes_of(value), path);
        }
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(reading_a_long_configuration)->Arg(1 << 20)->Arg(1 << 24)->Unit(benchmark::kMillisecond);

}  // namespace
