/*
 * Sends request blocks through the object server bridge and checks the answers against a real
 * server process, which the bridge starts when a request needs it. The fixture's call() hands a
 * copy of a block to the bridge and returns it as answered; the bridge waits through a
 * QuietWindows that the tests can steer. Where an answer does not show enough, the tests look from
 * outside, at the server's scheduling, its maps under /proc and the files in /dev/shm. Blocks and
 * events draw on one limited number of places, so some tests fill these on purpose and count what
 * is free afterwards.
 */
#include "platform/bridge/object_server_bridge.h"

#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "runtime/whole_files.h"
#include "support/test_runtime.h"

namespace qv::test {
namespace {

using platform::ObjectServerBridge;

/// Windows that nobody gives input to, unless a test says that some is waiting. Each time the bridge lets them
/// handle what has come, they note how the watched process is scheduled.
struct QuietWindows : platform::WaitingInput {
    // The flag is reported and not reset, so input counts as waiting until the test clears it.
    bool pump() override {
        note();
        return input_waiting;
    }
    // The note is taken before the real wait of the base class begins, while the request is still
    // in the bridge.
    bool await(SharedSignal& signal, std::chrono::milliseconds patience) override {
        note();
        return WaitingInput::await(signal, patience);
    }

    void note() {
        if (watched) policies_seen.push_back(::sched_getscheduler(*watched));
    }

    bool input_waiting = false;
    // While this is empty nothing is noted. A test sets it once the server has a process id.
    std::optional<pid_t> watched;
    std::vector<int> policies_seen;
};

/// The shared names that a process has open, which its maps show as files of the shared-memory directory.
std::vector<std::string> shared_names_of(const std::string& process) {
    std::vector<std::string> names;
    std::ifstream maps("/proc/" + process + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto at = line.find("/dev/shm/");
        if (at != std::string::npos && std::ranges::find(names, line.substr(at)) == names.end())
            names.push_back(line.substr(at));
    }
    return names;
}

/// A process that has ended but that nobody has waited for yet counts as ended.
bool is_running(const std::string& process) {
    // A process that is gone has no stat file, so the reads fail and it counts as ended. The name
    // is read as one word, which holds for a program whose name has no space.
    std::ifstream stat("/proc/" + process + "/stat");
    std::string pid, name, state;
    return static_cast<bool>(stat >> pid >> name >> state) && state != "Z";
}

class Bridging : public testing::Test, public TestRuntime {
public:
    // The block is taken by value: the caller's own stays as it was and can be sent again, and the
    // answer is in the copy returned.
    OocallRequestBlock call(OocallRequestBlock block) {
        bridge.call(block);
        return block;
    }

    /// A heap whose image header gives the number of name blocks and the last block before them.
    HeapId image_heap(std::uint16_t name_blocks, std::uint16_t last_block) {
        const HeapId id = runtime.heaps.open();
        const BigEndian<std::uint16_t> words[] = {0, name_blocks, last_block};
        EXPECT_TRUE(runtime.heaps.write(id, 0, bytes_of(words)));
        return id;
    }

    /// A call that does not come back within a few seconds is ended by ending the server, and fails the test.
    OocallRequestBlock answered_in_time(OocallRequestBlock block) {
        // The call runs on another thread so that this one can watch the time. Ending the server
        // is what lets a stuck call return; otherwise get(), and the future's destructor too,
        // would wait without end.
        auto answer = std::async(std::launch::async, [&] { return call(block); });
        if (answer.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            ADD_FAILURE() << "no answer to request " << number_of(block.function.value());
            if (bridge.server()) ::kill(bridge.server()->id(), SIGKILL);
        }
        return answer.get();
    }

    // Must stay before the bridge, which is built with a reference to it and is destroyed first.
    QuietWindows input;
    ObjectServerBridge bridge{runtime, input};
};

TEST_F(Bridging, TheServerTakesTwoHeapsInBlocksThatTheFirstOneSizes) {
    // The sizes fit blocks of 128 bytes. With 2 name blocks and last block 3, the names take 2 *
    // 128 = 256 and the image, counted from block 0, takes (3 + 1) * 128 = 512. Without name
    // blocks the names' size is 1 rather than 0, and the image still has its one block of 128.
    const struct {
        std::uint16_t name_blocks, last_block;
        std::uint32_t names_size, image_size;
    } cases[] = {{2, 3, 256, 512}, {0, 0, 1, 128}};
    for (const auto& sizes : cases) {
        const HeapId names = runtime.heaps.open();
        const OocallRequestBlock sent = call({.function = OoFunction::send_heaps,
                                              .block_id = number_of(image_heap(sizes.name_blocks, sizes.last_block)),
                                              .second_id = number_of(names)});
        EXPECT_EQ(sent.status, OoStatus::done);
        EXPECT_EQ(sent.second_size, sizes.names_size);
        EXPECT_EQ(sent.block_size, sizes.image_size);
        // The id and address come back empty: the shared blocks used for the transfer are not left
        // to the caller.
        EXPECT_EQ(sent.block_id, 0u);
        EXPECT_EQ(sent.block_address, Address::null);
    }
}

TEST_F(Bridging, HeapsThatFindRoomForOnlyOneBlockLeaveNoBlockBehind) {
    // Takes every free place by creating blocks until one is refused, whatever the limit is.
    std::vector<std::uint32_t> made;
    for (;;) {
        const OocallRequestBlock created = call({.function = OoFunction::create_shared_block, .block_size = 8});
        if (created.status != OoStatus::done) break;
        made.push_back(created.block_id);
    }
    ASSERT_FALSE(made.empty());
    // Frees exactly one place, while sending heaps needs two blocks, so the first can be made and
    // the second cannot.
    ASSERT_EQ(call({.function = OoFunction::close_shared_block, .block_id = made.back()}).status, OoStatus::done);

    const OocallRequestBlock sent = call({.function = OoFunction::send_heaps,
                                          .block_id = number_of(image_heap(0, 0)),
                                          .second_id = number_of(runtime.heaps.open())});
    EXPECT_EQ(sent.status, OoStatus::block_not_created);
    // The one free place can be used again, which shows that the block made before the failure was
    // given back.
    EXPECT_EQ(call({.function = OoFunction::create_shared_block, .block_size = 8}).status, OoStatus::done);
    // Nothing reached the server, which is still there for the next request.
    EXPECT_EQ(answered_in_time({.function = OoFunction::test_state}).status, OoStatus::done);
}

TEST_F(Bridging, ARequestOfAnUnknownKindIsAnsweredWithoutTheServerWhichStillAnswersTheNext) {
    ASSERT_EQ(call({.function = OoFunction::connect}).status, OoStatus::done);
    for (const std::uint16_t unknown : {999, 8, 207}) {
        const OocallRequestBlock answered = answered_in_time({.function = OoFunction{unknown}, .block_size = 5});
        EXPECT_EQ(answered.status, OoStatus::done) << unknown;
        // The function and the size of 5 come back as they were sent, so the block was not
        // overwritten by some other answer.
        EXPECT_EQ(answered.function, OoFunction{unknown});
        EXPECT_EQ(answered.block_size, 5u);
        EXPECT_EQ(answered_in_time({.function = OoFunction::test_state}).status, OoStatus::done) << unknown;
    }
}

TEST_F(Bridging, WaitingWithoutDispatchingGivesWaitingInputBackFirstAndAcknowledgesOnceItIsHandled) {
    // The answer of a wizard comes with the acknowledgement that follows it, and only with the first.
    ASSERT_EQ(call({.function = OoFunction::start_wizard, .block_size = 99}).status, OoStatus::done);
    OocallRequestBlock wait{.function = OoFunction::wait};
    // With blanks in the data beforehand, the "cancelled" checked below can only have come with
    // the acknowledgement.
    std::ranges::fill(wait.request_data, ' ');

    // From here pump() reports input, so the wait is given back before it takes up the server's
    // answer. The function is still wait, which tells the caller to handle the input and ask
    // again.
    input.input_waiting = true;
    const OocallRequestBlock interrupted = answered_in_time(wait);
    EXPECT_EQ(interrupted.status, OoStatus::input_waiting);
    EXPECT_EQ(interrupted.function, OoFunction::wait);

    input.input_waiting = false;
    // The same block is sent again, since the first call changed only its copy. Now the function
    // in the answer turns into acknowledge.
    const OocallRequestBlock acknowledged = answered_in_time(wait);
    EXPECT_EQ(acknowledged.status, OoStatus::done);
    EXPECT_EQ(acknowledged.function, OoFunction::acknowledge);
    EXPECT_EQ(std::string(as_text(std::span(acknowledged.request_data).first(9))), "cancelled");
}

TEST_F(Bridging, AConnectWithRoomForItsBlockButNotItsEventKeepsNeitherAndTheNextMakesBoth) {
    // Leaves one place free. Connecting needs a block first and then events, so it gets past the
    // block and fails at the first event.
    std::vector<platform::SharedId> filler;
    while (filler.size() + 1 < platform::SharedBlocks::capacity) filler.push_back(bridge.blocks().create_block(8)->id);

    EXPECT_EQ(call({.function = OoFunction::connect}).status, OoStatus::block_not_created);
    EXPECT_FALSE(bridge.server().has_value());
    // The request block was let go again: there is room for one more.
    const auto room = bridge.blocks().create_block(8);
    // One block fits and the event after it does not, so exactly one place was free: the failed
    // connect kept nothing and freed nothing that was not its own.
    ASSERT_TRUE(room);
    EXPECT_FALSE(bridge.blocks().create_event());

    // This place and the three filler blocks below make the four that a connect needs.
    bridge.blocks().close_block(room->id);
    // A connected bridge holds four: the request block and three events.
    for (int i = 0; i < 3; ++i) bridge.blocks().close_block(filler[i]);
    EXPECT_EQ(call({.function = OoFunction::connect}).status, OoStatus::done);
    EXPECT_EQ(call({.function = OoFunction::prepare_test}).status, OoStatus::done);
}

TEST_F(Bridging, TheServerRunsAtNormalPriorityOnlyWhileACallIsInTheBridge) {
    ASSERT_EQ(call({.function = OoFunction::connect}).status, OoStatus::done);
    ASSERT_TRUE(bridge.server().has_value());
    const pid_t server = bridge.server()->id();
    EXPECT_EQ(::sched_getscheduler(server), SCHED_IDLE);

    // Looked at while each call waits in the bridge for the server's answer, the server is at normal priority.
    input.watched = server;
    // The note is taken inside pump() or await(), which may run more than once for a call, so at
    // least three notes are expected rather than exactly three.
    constexpr std::size_t calls = 3;
    for (std::size_t i = 0; i < calls; ++i) {
        EXPECT_EQ(call({.function = OoFunction::prepare_test}).status, OoStatus::done);
        // Back at idle as soon as the call has returned, not merely at the end of the test.
        EXPECT_EQ(::sched_getscheduler(server), SCHED_IDLE);
    }
    // The size is checked as well because Each also holds for an empty list, which would prove
    // nothing.
    EXPECT_THAT(input.policies_seen, testing::AllOf(testing::SizeIs(testing::Ge(calls)), testing::Each(SCHED_OTHER)));
}

TEST_F(Bridging, AKilledServerFailsOneRequestAndTheNextStartsAnother) {
    ASSERT_EQ(call({.function = OoFunction::connect}).status, OoStatus::done);
    ASSERT_TRUE(bridge.server().has_value());
    // Ended without telling the bridge, which finds out with the next request.
    bridge.server()->terminate();

    // The request that meets the dead server is answered with server_gone and not repeated on a
    // new one; the caller has to send it again.
    EXPECT_EQ(call({.function = OoFunction::prepare_test}).status, OoStatus::server_gone);
    EXPECT_EQ(call({.function = OoFunction::prepare_test}).status, OoStatus::done);
    // The acknowledgement belongs to the request that the second server took, so the new
    // connection works in both directions.
    const OocallRequestBlock waited = call({.function = OoFunction::wait_dispatching});
    EXPECT_EQ(waited.function, OoFunction::acknowledge);
    EXPECT_EQ(waited.status, OoStatus::done);
}

/// Without a display the bridge still serves, and says nothing about windows that nobody asked for.
TEST_F(Bridging, WithoutWindowsTheBridgeJoinsNoInterface) {
    // Differs from the fixture's input in can_show_windows(), which is what keeps this bridge from
    // calling QVGRUN.
    struct Headless : platform::WaitingInput {
        bool pump() override { return false; }
        bool can_show_windows() override { return false; }
    } headless;
    // Counts calls of QVGRUN from both bridges, since they share one program table.
    int joins = 0;
    runtime.programs.add("QVGRUN", entry([&joins](Bytes, Bytes) { ++joins; }));
    ObjectServerBridge quiet{runtime, headless};
    OocallRequestBlock block{.function = OoFunction::test_state};
    quiet.call(block);
    EXPECT_EQ(block.status, OoStatus::done);
    EXPECT_EQ(joins, 0);

    // The fixture's bridge can show windows and raises the count from 0 to 2. This also proves
    // that the 0 above did not come from a program that could not be reached.
    OocallRequestBlock again{.function = OoFunction::test_state};
    bridge.call(again);
    EXPECT_EQ(joins, 2) << "with windows, the run-time is asked to prepare and to join";
}

TEST_F(Bridging, AWizardIsCancelledAndUnknownRequestsAreRefused) {
    const OocallRequestBlock wizard = call({.function = OoFunction::start_wizard, .block_size = 99});
    EXPECT_EQ(wizard.status, OoStatus::done);
    EXPECT_EQ(wizard.block_id, 0u);
    EXPECT_NE(wizard.block_size, 0u);
    EXPECT_EQ(std::string(as_text(std::span(wizard.request_data).first(9))), "cancelled");
    // Kind 301 is refused with not_served, whereas the unknown kinds 999, 8 and 207 are given back
    // as done.
    EXPECT_EQ(call({.function = OoFunction{301}}).status, OoStatus::not_served);
}

TEST_F(Bridging, AGenerationIsOpenedOnceAndOnlyItsFilesAreTaken) {
    // Each request's answer comes with the wait that follows it.
    const auto answered = [&](OoFunction function) {
        EXPECT_EQ(call({.function = function}).status, OoStatus::done);
        // What is returned is the block of the wait, so the status and data that the tests check
        // are those of the answer and not of the sending.
        return call({.function = OoFunction::wait_dispatching});
    };
    // Files are taken only between start_generation and end_generation. The same kind of request
    // is refused before the start, taken in between and refused again after the end.
    EXPECT_EQ(call({.function = OoFunction::announce_file}).status, OoStatus::not_served);
    EXPECT_EQ(answered(OoFunction::start_generation).status, OoStatus::done);
    // A second start does not replace the open generation, which goes on to take the file
    // announced next.
    EXPECT_EQ(call({.function = OoFunction::start_generation}).status, OoStatus::generation_busy);
    EXPECT_EQ(call({.function = OoFunction::announce_file}).status, OoStatus::done);
    const OocallRequestBlock proposed = answered(OoFunction::class_directory);
    EXPECT_EQ(proposed.status, OoStatus::done);
    // Blank after trimming: the answer is good but proposes no directory.
    EXPECT_EQ(std::string(trim(as_text(proposed.request_data))), "");
    EXPECT_EQ(answered(OoFunction::end_generation).status, OoStatus::done);
    EXPECT_EQ(call({.function = OoFunction::announce_object_file}).status, OoStatus::not_served);
}

TEST_F(Bridging, AServersNamesDoNotOutliveIt) {
    // Names that are still there although this process has let them go.
    const auto left_behind = [](const std::vector<std::string>& names) {
        // A name that this process still has mapped may rightly exist, so it is not counted as
        // left behind.
        const std::vector<std::string> ours = shared_names_of("self");
        return std::ranges::count_if(names, [&](const std::string& name) {
            return std::filesystem::exists(name) && std::ranges::find(ours, name) == ours.end();
        });
    };
    std::vector<std::string> names;
    {
        ObjectServerBridge own{runtime, input};
        OocallRequestBlock block{.function = OoFunction::connect};
        own.call(block);
        ASSERT_EQ(block.status, OoStatus::done);
        // Read while the server is alive, because its maps vanish with it.
        names = shared_names_of(std::to_string(own.server()->id()));
        ASSERT_FALSE(names.empty());

        own.server()->terminate();
        // The bridge must first notice the loss: the names of the killed server are checked after
        // this request, not straight after the kill.
        block = {.function = OoFunction::prepare_test};
        own.call(block);
        ASSERT_EQ(block.status, OoStatus::server_gone);
        EXPECT_EQ(left_behind(names), 0) << "of a killed server";

        block = {.function = OoFunction::prepare_test};
        own.call(block);
        ASSERT_EQ(block.status, OoStatus::done);
        // The second server is another process, so its names are read anew before the bridge goes
        // out of scope and ends it.
        names = shared_names_of(std::to_string(own.server()->id()));
        ASSERT_FALSE(names.empty());
    }
    EXPECT_EQ(left_behind(names), 0) << "of a server that ended with its bridge";
}

/// A server that ends in order removes its own names. Another process may make one of them anew at once, for
/// itself, and the bridge that finds the server gone leaves that one alone.
TEST_F(Bridging, ANameThatAServerGaveUpAndAnotherProcessTookIsLeftToThatProcess) {
    ASSERT_EQ(call({.function = OoFunction::connect}).status, OoStatus::done);
    // Kept as text because the bridge may drop its server once it finds it gone, while the test
    // still has to ask about that process.
    const std::string server = std::to_string(bridge.server()->id());
    ::kill(bridge.server()->id(), SIGTERM);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (is_running(server) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // An ended process that has not been waited for is taken as ended, so this does not depend on
    // the bridge having noticed.
    ASSERT_FALSE(is_running(server));

    // The bridge still has the server's two events open, and its maps say that their names are gone.
    constexpr std::string_view shared_directory = "/dev/shm";
    // Holds the new signals until the test ends, so that the test does not let them go before
    // their names are checked.
    std::vector<SharedSignal> taken;
    std::vector<std::string> names;
    constexpr std::string_view removed = " (deleted)";
    // From "/dev/shm/x (deleted)" the ending is cut to leave "/dev/shm/x", and without the 8
    // characters of the directory it is "/x", the form in which a shared name is created.
    for (std::string name : shared_names_of("self")) {
        if (!name.ends_with(removed)) continue;
        name.resize(name.size() - removed.size());
        auto made = SharedSignal::create(name.substr(shared_directory.size()), false);
        ASSERT_TRUE(made) << name;
        taken.push_back(*std::move(made));
        names.push_back(name);
    }
    ASSERT_EQ(names.size(), 2u) << "the request event and the signal event";

    // Finding the server gone makes the bridge clear up after it; the two names now belong to this
    // process and must survive that.
    EXPECT_EQ(call({.function = OoFunction::prepare_test}).status, OoStatus::server_gone);
    for (const std::string& name : names) EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

TEST_F(Bridging, AServerWhoseBridgeIsKilledEndsAndRemovesTheNamesThatTheBridgeCouldNot) {
    // A killed process may lose the thread that started the server first and its others a moment later.
    const struct {
        const char* how;
        bool thread_by_thread;
    } endings[] = {{"at once", false}, {"thread by thread", true}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        // Through this pipe the client reports to the test, since after the fork the two no longer
        // share memory.
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        // The child has its own copy of the fixture and connects its own bridge. It ends by a kill
        // or by _exit, so it does not run the bridge's destructor, and the server has to find out
        // by itself.
        const pid_t client = ::fork();
        if (client == 0) {
            // The client connects and tells its server and the names that both have, then ends.
            OocallRequestBlock block{.function = OoFunction::connect};
            bridge.call(block);
            // The report is the server's number, then one name to a line, then an empty line. A
            // failed connect is told as "0", which the test checks for.
            std::string told = block.status == OoStatus::done ? std::to_string(bridge.server()->id()) : "0";
            for (const std::string& name : shared_names_of("self")) told += "\n" + name;
            for (const std::string& name : shared_names_of(std::to_string(bridge.server()->id()))) told += "\n" + name;
            // The empty line marks the end of the report. The reader cannot wait for the pipe to
            // close, because the client keeps its end open while it lives.
            told += "\n\n";
            // In the first case the client reports and then sleeps in pause() until the test kills
            // it, so all its threads end together.
            if (!ending.thread_by_thread) {
                (void)!::write(report[1], told.data(), told.size());
                ::pause();
                ::_exit(0);
            }
            // This thread keeps the process alive for another 300 ms. The raw exit call below ends
            // just the thread that started the server, whereas ::_exit here ends the whole
            // process. In between, the server sees a client that has lost its first thread but
            // still runs.
            std::thread last([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                ::_exit(0);
            });
            last.detach();
            (void)!::write(report[1], told.data(), told.size());
            ::syscall(SYS_exit, 0);
        }
        ::close(report[1]);
        std::string told;
        char piece[512];
        // A read may bring just a part of the report, so the pieces are joined until the empty
        // line is there. An error or a closed pipe also ends the loop.
        for (ssize_t count; !told.ends_with("\n\n") && (count = ::read(report[0], piece, sizeof piece)) > 0;) {
            told.append(piece, static_cast<std::size_t>(count));
        }
        ::close(report[0]);
        std::vector<std::string> names;
        for (const std::string_view line : split_lines(told)) names.emplace_back(line);
        ASSERT_FALSE(names.empty());
        const std::string server = names.front();
        names.erase(names.begin());
        // Drops the empty line that closes the report, which is not a name.
        std::erase(names, "");
        ASSERT_NE(server, "0");
        ASSERT_GE(names.size(), 5u) << "the request block, its lock and three events";

        // In the other case the client ends by itself. Either way it is waited for, so that it
        // does not stay behind as an ended process.
        if (!ending.thread_by_thread) ::kill(client, SIGKILL);
        ::waitpid(client, nullptr, 0);
        // The server notices the loss in its own time, so both conditions are polled for up to
        // five seconds. The separate checks after the loop then tell which of them was not met.
        const auto gone = [&] {
            return !is_running(server) &&
                   std::ranges::none_of(names, [](const std::string& name) { return std::filesystem::exists(name); });
        };
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!gone() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(is_running(server)) << "the server outlived its client";
        for (const std::string& name : names) EXPECT_FALSE(std::filesystem::exists(name)) << name;
    }
}

TEST_F(Bridging, AServerThatCannotStartIsReportedAtOnce) {
    // The path lies in the test's own directory, where no such program exists.
    bridge.use_server(directory.path() + "/no such server");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(call({.function = OoFunction::prepare_test}).status, OoStatus::server_gone);
    // The two seconds tell a start that was seen to fail from one that was waited for until some
    // longer limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(call({.function = OoFunction::create_shared_block, .block_size = 8}).status, OoStatus::done);
}

TEST_F(Bridging, SharedBlocksAreMadeAndClosedOnceEvenWithoutAServer) {
    bridge.use_server(directory.path() + "/no such server");
    const OocallRequestBlock created = call({.function = OoFunction::create_shared_block, .block_size = 300});
    ASSERT_EQ(created.status, OoStatus::done);
    // The address leads to an area of exactly the size asked for, not one rounded up.
    EXPECT_EQ(runtime.addresses.resolve(created.block_address).size(), 300u);

    const OocallRequestBlock closed = call({.function = OoFunction::close_shared_block, .block_id = created.block_id});
    EXPECT_EQ(closed.status, OoStatus::done);
    EXPECT_EQ(closed.block_id, 0u);
    // The answer above has its id cleared, but `created` still holds the old one, so this really
    // is a second close of the same block.
    EXPECT_EQ(call({.function = OoFunction::close_shared_block, .block_id = created.block_id}).status,
              OoStatus::block_not_found);
}

}  // namespace
}  // namespace qv::test
