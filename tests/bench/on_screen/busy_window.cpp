// How long the painter takes to show a selection or a move in a window that holds the most controls a window can,
// with the real desktop on an offscreen screen. Each figure runs from the press of the mouse until the painter waits
// again with every repaint that the action asked for done. Nothing fails on the figures.
#include <algorithm>
#include <chrono>

#include <QApplication>

#include "../../scenarios/painting.h"

namespace qv::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int most_controls = 255;
constexpr int rounds = 40;

struct BusyWindow : Painting {
    void SetUp() override {
        WindowPlan window{"ORDERS", {}};
        for (int i = 0; i < most_controls; ++i) window.buttons.push_back("PB-" + std::to_string(i));
        write_screenset(directory / "busy.gs", {window});
        start({"busy.gs"});
    }

    /// Milliseconds until what `act` did is painted.
    template <typename Act>
    double time_of(Act act) {
        const auto started = Clock::now();
        act();
        QCoreApplication::sendPostedEvents();
        return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    }

    static void report(const char* what, std::vector<double> times) {
        std::ranges::sort(times);
        std::printf("%-28s median %6.2f ms   90%% %6.2f ms   worst %6.2f ms   (%zu rounds)\n", what,
                    times[times.size() / 2], times[times.size() * 9 / 10], times.back(), times.size());
    }
};

TEST_F(BusyWindow, ShowsASelectionAndAMove) {
    ASSERT_TRUE(running());
    ASSERT_NO_THROW(widget(handle_of("PB-" + std::to_string(most_controls - 1)))) << "Not every control is shown";
    std::vector<double> selecting;
    std::vector<double> moving;
    for (int round = 0; round < rounds; ++round) {
        const std::string name = "PB-" + std::to_string(round % 8);
        selecting.push_back(time_of([&] { click(name, {20, 10}); }));
        const QPoint by = round % 2 == 0 ? QPoint(8, 8) : QPoint(-8, -8);
        moving.push_back(time_of([&] { drag(name, {20, 10}, by); }));
    }
    report("select a control", selecting);
    report("move a control", moving);
}

}  // namespace
}  // namespace qv::test
