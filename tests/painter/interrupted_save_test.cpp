// A batch save that is killed at any moment leaves the screenset as it was or as it was to become, never a mixture.
// QV_KILLED_SAVES sets how many runs are killed (20 by default); QV_KILL_SEED repeats a sequence of moments.
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "support/batch_run.h"
#include "support/screenset_files.h"
#include "support/temporary_directory.h"

namespace qv::test {
namespace {

using Clock = std::chrono::steady_clock;

unsigned long setting(const char* name, unsigned long otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::stoul(value) : otherwise;
}

struct KilledSave : testing::Test {
    KilledSave() {
        // Large enough that a save takes a while, so that kills land in the writing as well as before it.
        std::vector<WindowPlan> windows;
        for (int window = 0; window < 20; ++window) {
            WindowPlan plan{"WIN-" + std::to_string(window), {}};
            for (int button = 0; button < 100; ++button)
                plan.buttons.push_back(plan.name + "-PB-" + std::to_string(button));
            windows.push_back(std::move(plan));
        }
        write_screenset(directory / "large.gs", windows);
        write_screenset(directory / "orders.gs", {{"ORDERS", {"OK", "CANCEL"}}});
        old_contents = directory.read("orders.gs");
    }

    /// Puts the old screenset back, as a file of its own, so that a save can never change it in place.
    void restore_old_file() const {
        std::remove((directory / "orders.gs").c_str());
        directory.write("orders.gs", old_contents);
    }

    TemporaryDirectory directory;
    std::string old_contents;
    const std::vector<std::string> save = {"-s", "large.gs", "orders.gs"};
};

TEST_F(KilledSave, LeavesTheOldFileOrTheNewOne) {
    // The quicker of two whole runs: the first may pay for a cold start.
    auto whole_run = Clock::duration::max();
    for (int run = 0; run < 2; ++run) {
        restore_old_file();
        const auto started = Clock::now();
        ASSERT_EQ(BatchRun(directory.path(), save).wait(), 0);
        whole_run = std::min(whole_run, Clock::now() - started);
    }
    const std::string new_contents = directory.read("orders.gs");
    ASSERT_NE(new_contents, old_contents);
    ASSERT_THAT(SavedScreenset::read(directory / "orders.gs").controls_of("WIN-19"), testing::SizeIs(100));

    const unsigned long seed = setting("QV_KILL_SEED", std::random_device{}());
    std::mt19937_64 moments(seed);
    std::uniform_int_distribution<long> delay(0,
                                              std::chrono::duration_cast<std::chrono::microseconds>(whole_run).count());
    const unsigned long kills = setting("QV_KILLED_SAVES", 20);
    unsigned long interrupted = 0;
    for (unsigned long run = 0; run < kills; ++run) {
        restore_old_file();
        const BatchRun killed(directory.path(), save);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(moments)));
        killed.kill();
        const int status = killed.wait();
        if (WIFSIGNALED(status)) ++interrupted;

        const std::string left = directory.read("orders.gs");
        ASSERT_TRUE(left == old_contents || left == new_contents)
            << "Run " << run << " (QV_KILL_SEED=" << seed << ") left a file of " << left.size() << " bytes";
    }
    // Moments are drawn over a whole run, so kills land before it ends.
    EXPECT_GT(interrupted, 0U) << "QV_KILL_SEED=" << seed;
}

}  // namespace
}  // namespace qv::test
