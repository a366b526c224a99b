/*
 * Plays test runs of a screenset against a fake object server, trap handler and run time. The fake
 * server logs the number of each request and replies with prepared statuses, so a test can make
 * one step fail and compare the exact sequence that follows. Besides the order of calls, the tests
 * watch the console message and the count of open heaps, which has to return to its starting value
 * after failed runs as well.
 */
#include <gmock/gmock.h>

#include "interfaces/font_map_request.h"
#include "library/library.h"
#include "painter/features.h"
#include "support/test_runtime.h"
#include "support/working_directory.h"

namespace qv::painter {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

/// The requests that the object server got, and what it answers to each.
struct FakeServer {
    std::vector<unsigned> requests;
    std::map<unsigned, std::vector<OoStatus>> answers;  ///< In turn; the last one stays.
    OocallRequestBlock last_run;

    void serve(OocallRequestBlock& block) {
        // The plain number is what the tests compare: 6 is the wait, 203 and 204 are the two forms
        // of the run, and 205 ends it.
        const unsigned code = number_of(OoFunction{block.function});
        requests.push_back(code);
        // Only the run requests are kept, because the wait and the end request that follow would
        // otherwise overwrite the block the tests want to inspect.
        if (code == 203 || code == 204) last_run = block;
        // A code without prepared answers gets an empty list here and is answered with done.
        auto& given = answers[code];
        block.status = given.empty() ? OoStatus::done : given.front();
        if (given.size() > 1) given.erase(given.begin());
    }
};

class TestRuns : public testing::Test, protected test::TestRuntime {
protected:
    TestRuns() {
        painter.screenset.start_empty();
        // Counted after the empty screenset is started, so that heaps opened for it belong to the
        // base value and not to a test run.
        heaps_kept = runtime.heaps.open_count();
        runtime.programs.add("QVOOCALL", entry([this](OocallRequestBlock& block) { server.serve(block); }));
    }

    test::WorkingDirectory here{directory.path()};
    Library library{runtime};
    Loadable<VxConfig> config{runtime};
    Features painter{runtime, config, library.database()};
    FakeServer server;
    /// The store keeps heaps of its own; a test run must leave no more than were open before it.
    std::size_t heaps_kept = 0;
};

TEST_F(TestRuns, TheServerPlaysTheImageAndIsToldWhenTheRunEnds) {
    painter.perform(Command::test_run);
    EXPECT_THAT(server.requests, ElementsAre(201, 202, 6, 203, 6, 205));
    EXPECT_THAT(console.lines, IsEmpty());
    EXPECT_EQ(runtime.heaps.open_count(), heaps_kept);

    server.requests.clear();
    painter.perform(Command::test_run_second_form);
    EXPECT_THAT(server.requests, ElementsAre(201, 202, 6, 204, 6, 205));
    // The second form differs in its request number, 204 for 203, and in the control code carried
    // inside the request data.
    EXPECT_EQ(server.last_run.request_data[offsetof(TestControlBlock, control_code)], ')');
}

TEST_F(TestRuns, AServerThatFailsIsNamedAndTheRunEndsInOrder) {
    // Each row names the failing request, its status and the full sequence expected. From 202 on a
    // failure is still followed by 205, since the server has been reached and must be told of the
    // end.
    const struct {
        unsigned failing;
        OoStatus status;
        std::vector<unsigned> requests;
    } cases[] = {
        {201, OoStatus::server_gone, {201, 201}},  // not ready twice: no end request either
        {201, OoStatus::not_served, {201}},
        {202, OoStatus::block_not_found, {201, 202, 205}},
        {203, OoStatus::not_served, {201, 202, 6, 203, 205}},
        {6, OoStatus::not_served, {201, 202, 6, 205}},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.failing);
        // Drops the log and answers of the previous row. The registered handler reaches the server
        // through the fixture, so assigning a new value leaves it connected.
        server = {};
        // A single answer is never used up, so a repeated 201 meets server_gone again.
        server.answers[failure.failing] = {failure.status};
        console.lines.clear();
        painter.perform(Command::test_run);
        EXPECT_THAT(server.requests, ElementsAreArray(failure.requests));
        EXPECT_THAT(console.lines, ElementsAre(HasSubstr("qvtrap")));
        EXPECT_EQ(runtime.heaps.open_count(), heaps_kept);
    }
}

TEST_F(TestRuns, AServerThatGoesAwayDuringTheRunIsSaidToHaveStoppedItNotToHaveFailedToStart) {
    // The server answers the wait before the run, and is gone by the end of it.
    server.answers[6] = {OoStatus::done, OoStatus::server_gone};
    painter.perform(Command::test_run);
    EXPECT_THAT(server.requests, ElementsAre(201, 202, 6, 203, 6));
    // Must stop the test on a mismatch, because the lines below read the first element, which an
    // empty console would not have.
    ASSERT_THAT(console.lines, ElementsAre(HasSubstr("qvoodef")));
    EXPECT_THAT(console.lines[0], HasSubstr("stopped"));
    EXPECT_THAT(console.lines[0], testing::Not(HasSubstr("could not be started")));
    EXPECT_EQ(runtime.heaps.open_count(), heaps_kept);
}

TEST_F(TestRuns, TheServerGetsNoMoreOfTheBaseNameThanItsPartOfTheBlockHolds) {
    // The base name has 100 letters; length and text must both end at 72 in the control block.
    painter.file.name = directory.path() + "/" + std::string(100, 'a') + ".gs";
    painter.perform(Command::test_run);
    const auto control = load_padded<TestControlBlock>(server.last_run.request_data);
    EXPECT_EQ(control.base_name_length, 72);
    EXPECT_EQ(std::string(as_text(bytes_of(control.base_name)).substr(0, 72)), std::string(72, 'a'));
}

TEST_F(TestRuns, WithoutAHeapNothingIsPlayed) {
    // No heap can be opened, so the run fails before the first request to the server; the end
    // request 205 is sent all the same.
    runtime.heaps.set_open_limit(0);
    painter.perform(Command::test_run);
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("working storage")));
    EXPECT_THAT(server.requests, ElementsAre(205));
}

TEST_F(TestRuns, TheTrapHandlerAndTheRunTimePlayWithinTheirCall) {
    // Without dynamic memory the run goes to the trap handler or the run time, and the object
    // server hears nothing.
    runtime.system.dynamic_memory = false;
    std::vector<char> trap_codes;
    runtime.programs.add("qvtrap", entry([&](Bytes block) {
                             // The handler is also called without a block, so the size is checked
                             // before byte 96, the control code, is read.
                             if (block.size() >= sizeof(TestControlBlock)) trap_codes.push_back(char(block[96]));
                         }));
    painter.perform(Command::test_run_second_form);
    EXPECT_THAT(trap_codes, ElementsAre(')'));

    painter.options.test_via_trap = false;
    std::vector<char> run_time_codes;
    runtime.programs.add("QVGRUN", entry([&](PntControlBlock& control) {
                             run_time_codes.push_back(static_cast<char>(control.control_code));
                         }));
    painter.perform(Command::test_run);
    // With the trap handler switched off the run time is called twice in one run, first with D and
    // then with Q.
    EXPECT_THAT(run_time_codes, ElementsAre('D', 'Q'));
    EXPECT_THAT(server.requests, IsEmpty());

    runtime.programs.remove("qvtrap");
    painter.options.test_via_trap = true;
    painter.perform(Command::test_run);
    // The console is not cleared in this test, so a single line also shows that the two earlier
    // runs reported nothing.
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("qvtrap")));
    EXPECT_EQ(runtime.heaps.open_count(), heaps_kept);
}

/// The trap handler is called alone first, to see that it is there; round its run, fonts are mapped off and back on
/// with the painter's own font tag.
TEST_F(TestRuns, TheTrapHandlerIsCalledAloneFirstAndTheFontsAreMappedAgainAfterItsRun) {
    runtime.system.dynamic_memory = false;
    painter.options.font_tag = "HOUSE-FONTS";
    std::vector<std::string> calls;
    // Registered without entry() so that the raw argument list is visible: the call that checks
    // for presence has no argument, and the real one has a block of 400 bytes.
    runtime.programs.add("qvtrap", [&](Arguments arguments) {
        calls.push_back(arguments.empty() ? "qvtrap" : "qvtrap " + std::to_string(arguments[0].size()));
        return CallOutcome::called;
    });
    runtime.programs.add("qvfntmap", entry([&](FontMapRequest& request, Bytes name) {
                             calls.push_back("qvfntmap " + std::to_string(number_of(request.function.value())) + " " +
                                             request.name.str() + "|" + std::string(as_text(name)));
                         }));
    painter.perform(Command::test_run);
    // The font tag travels twice, once in the request and once as a separate argument filled with
    // blanks to 16 characters. The call with function 4 carries neither.
    EXPECT_THAT(calls, ElementsAre("qvtrap", "qvfntmap 4 |", "qvtrap 400", "qvfntmap 3 HOUSE-FONTS|HOUSE-FONTS     "));
}

}  // namespace
}  // namespace qv::painter
