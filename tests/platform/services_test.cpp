// The extension services and the message display, as far as they need no window.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "library/library.h"
#include "platform/extension/media_services.h"
#include "platform/message_client.h"
#include "platform/pos_on_screen.h"
#include "platform/shared_blocks.h"
#include "platform/winx_client.h"
#include "support/test_runtime.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using platform::SharedId;
using platform::SharingService;
using testing::ElementsAre;

// Every service call goes through `call` to the program `qvx`. The blocks and message tests also
// work on `runtime` directly, so state left by one call in a test is seen by the next one in that
// test.
struct Services : testing::Test, TestRuntime {
    // The block is taken by value, the program writes its answer into that copy, and the copy is
    // returned. A caller's own block therefore stays as it was filled in and can be sent again, as
    // the constant `close` and `open_theirs` blocks below are.
    WinxParmBlock call(WinxParmBlock block) {
        runtime.programs.call("qvx", {bytes_of(block)});
        return block;
    }

    // Members are built in declaration order and destroyed in reverse, so the library exists
    // before the client and outlives it.
    Library library{runtime};
    WinxClient winx{runtime};
};

TEST_F(Services, InitialiseOnceAndOnlyOnASystemThatTheyServe) {
    // Function code 49 initialises just as `init` does: after it, both `init` and code 0 answer
    // `already_initialised`. The version is read from this first answer.
    const WinxParmBlock first = call({WinxFunction{49}});
    EXPECT_EQ(first.status, WinxStatus::ok);
    EXPECT_EQ(first.version, 4);
    EXPECT_EQ(call({WinxFunction::init}).status, WinxStatus::already_initialised);
    EXPECT_EQ(call({WinxFunction{0}}).status, WinxStatus::already_initialised);
    // These four codes answer `ok` with no other field of the block filled in.
    for (const std::uint16_t idle : {5, 13, 35, 42}) EXPECT_EQ(call({WinxFunction{idle}}).status, WinxStatus::ok);

    // The system type is changed first and `qvx` cancelled after it, so that the next call enters
    // a program with no memory of the successful start above. The call asks for `defaults`, which
    // shows that the refusal is not confined to `init`.
    for (const OsType other : {OsType::dos, OsType::os2}) {
        runtime.system.os.type = other;
        runtime.programs.cancel("qvx");
        EXPECT_EQ(call({WinxFunction::defaults}).status, WinxStatus::unsupported_system);
    }
}

TEST_F(Services, TheResultCodesReportOnTheCallJustBeforeThemEvenWithoutWindows) {
    // `test` is the status expected from `test_result`, and `last` is the bare number expected
    // from `last_result`: 1 goes with `ok` and 0 with `last_call_failed`.
    struct Step {
        WinxFunction code;
        WinxStatus test;  ///< That of the code that tests the result.
        std::uint16_t last;
    };
    const GuiHandle no_such_window{4242};
    // Results of 1 and 0 alternate, so a result left over from the step before would be noticed at
    // each step after the first.
    for (const Step step : {Step{WinxFunction::product_version, WinxStatus::ok, 1},
                            Step{WinxFunction::is_iconic, WinxStatus::last_call_failed, 0},
                            Step{WinxFunction::order_front, WinxStatus::ok, 1},
                            Step{WinxFunction::is_iconic, WinxStatus::last_call_failed, 0},
                            Step{WinxFunction::order_back, WinxStatus::ok, 1}}) {
        // The service call itself answers `ok` even when its result is 0, as for `is_iconic` on a
        // window that does not exist. A caller learns of the failure by asking one of the two
        // result codes afterwards.
        EXPECT_EQ(call({.function = step.code, .window = no_such_window}).status, WinxStatus::ok);
        // Asking for the test must not replace the remembered result, because `last_result` is
        // asked next and still has to report on the step's own call.
        EXPECT_EQ(call({WinxFunction::test_result}).status, step.test) << number_of(step.code);
        // This code hands its number back in the status field, which is why a status is compared
        // with a plain number here.
        EXPECT_EQ(number_of(call({WinxFunction::last_result}).status.value()), step.last) << number_of(step.code);
    }
}

TEST_F(Services, StartProgramsWithoutAShell) {
    // The script prints each argument followed by a bar, which makes the boundaries between
    // arguments visible. It writes to `part` and then renames that to `out`, so the polling below
    // cannot see a half-written result.
    const std::string script = directory.write(
        "my tool", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$HOME/part\"\nmv \"$HOME/part\" \"$HOME/out\"\n");
    // The script exists but may not be executed until the `chmod` below, and that is reported
    // differently from a program that is not found.
    EXPECT_EQ(winx.run_program('"' + script + '"'), WinxStatus::access_denied);
    ::chmod(script.c_str(), S_IRWXU);
    // In the program name `$HOME` is expanded, the backslash separates directories, and the quotes
    // hold the blank. The arguments are split at blanks outside quotes and otherwise passed on
    // untouched: `;c` and `$(d)` would mean something to a shell, but arrive as they stand.
    EXPECT_EQ(winx.run_program("\"$HOME\\my tool\" \"a b\" ;c $(d)"), WinxStatus::ok);
    // The test does not count on the program having finished when `run_program` returns. It looks
    // every 5 ms, at most 2000 times, which gives up after about ten seconds and lets the
    // comparison below fail.
    for (int waited = 0; directory.read("out").empty() && waited < 2000; ++waited) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(directory.read("out"), "a b|;c|$(d)|");

    // A name that is found nowhere and an empty command have different codes, so a caller can tell
    // them apart.
    EXPECT_EQ(winx.run_program("no-such-program-anywhere"), WinxStatus{2});
    EXPECT_EQ(winx.run_program(""), WinxStatus{8});
}

TEST_F(Services, ARegistryValueThatIsMissingIsAZeroByteAndBlanks) {
    const char* const key = R"(Software\Veltrix\Orinwave\3.0\Wrapper\Setup)";
    runtime.environment.set("USER", "ada");
    // The text field of the block is 256 bytes, as the padded comparison below shows. A value of
    // 256 characters would fill it to the last byte, and it is read as empty instead of being cut.
    runtime.environment.set("ORGANIZATION", std::string(256, 'x'));
    EXPECT_EQ(winx.registry_value(key, "username"), "ada");
    EXPECT_EQ(winx.registry_value(key, "UserCompany"), "");
    // `padded` gives the whole field, so the comparison covers the leading zero byte as well as
    // the 255 blanks. Trimmed text would hide the difference between blanks and other filling.
    EXPECT_EQ(call({.function = WinxFunction::query_registry, .text = "Nothing"}).text.padded(),
              '\0' + std::string(255, ' '));
    EXPECT_THAT(winx.product_version(), testing::StartsWith("3."));
}

TEST_F(Services, ASharedBlockIsSeenByWhoeverKnowsItsIdUntilItIsClosed) {
    const WinxParmBlock made = call({.function = WinxFunction::create_shared, .shared_size = 100});
    ASSERT_EQ(runtime.addresses.resolve(made.shared_address).size(), 100u);
    // Index 99 is the last byte of the 100 asked for. The partner reads it back through its own
    // address, which shows that both see the same memory over its full length.
    runtime.addresses.resolve(made.shared_address)[99] = 42;

    const SharedId id{made.shared_id.value()};
    // The memory has a file under `/dev/shm` whose name is derived from the id alone, so whoever
    // knows the id can find it. Its owner may read and write it, and nobody else may do anything.
    const auto file = std::filesystem::path("/dev/shm/SHAREMEM.VXSHM." + platform::shared_block_name(id));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

    // A second `SharedBlocks` stands for another program: it is given nothing but the id.
    platform::SharedBlocks partner(SharingService::bridge, runtime.addresses);
    EXPECT_EQ(runtime.addresses.resolve(partner.open_block(id)->address)[99], 42);
    // A new block's signal can be taken at once. Taking it uses it up, so the second attempt waits
    // its millisecond and fails.
    EXPECT_TRUE(partner.signal(id)->take(0ms));
    EXPECT_FALSE(partner.signal(id)->take(1ms));
    // Once the file grants more than the owner's rights, opening is refused, even for a partner
    // that opened the same block a moment ago.
    std::filesystem::permissions(file, perms::all);
    EXPECT_EQ(partner.open_block(id).error(), SharingError::other);

    // A close that fails half-way still frees the entry.
    std::filesystem::remove(file);
    // With the file already removed, the close reports a failure. The address must nevertheless
    // resolve to nothing afterwards, and a second close must find no entry, or the failed close
    // would use up a place in the table.
    const WinxParmBlock close{.function = WinxFunction::close_shared, .shared_id = made.shared_id};
    EXPECT_EQ(call(close).status, WinxStatus::shared_block_failed);
    EXPECT_TRUE(runtime.addresses.resolve(made.shared_address).empty());
    EXPECT_EQ(call(close).status, WinxStatus::no_such_shared_block);
    EXPECT_EQ(call({.function = WinxFunction::open_shared, .shared_id = made.shared_id}).status,
              WinxStatus::no_such_shared_block);
}

TEST_F(Services, ASharedBlockEndsWithTheProcessThatMadeIt) {
    // The pipe carries the id from the child to the parent, as the two share no variables after
    // the fork.
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const std::uint32_t id = call({.function = WinxFunction::create_shared, .shared_size = 16}).shared_id;
        // `std::exit` runs exit handlers and static destructors but does not destroy the fixture,
        // so removal of the block cannot depend on a destructor of the services. `_exit` would
        // skip the handlers too.
        const bool told = ::write(pipe_ends[1], &id, sizeof id) == sizeof id;
        // As a caller ends that never closes its block, and never destroys the services either.
        std::exit(told ? 0 : 1);
    }
    std::uint32_t id = 0;
    ASSERT_EQ(::read(pipe_ends[0], &id, sizeof id), static_cast<ssize_t>(sizeof id));
    int ending = 0;
    // The wait comes before the open below: until the child has ended, its block may rightly still
    // be there.
    ASSERT_EQ(::waitpid(child, &ending, 0), child);
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    // Zero would mean that the child made no block, and then the failing open below would prove
    // nothing.
    ASSERT_NE(id, 0u);
    EXPECT_EQ(call({.function = WinxFunction::open_shared, .shared_id = id}).status, WinxStatus::no_such_shared_block);
}

TEST_F(Services, ABlockWhoseLockCannotBeOpenedIsNoSuchBlockAndKeepsItsId) {
    // This block is made beside `qvx`, not through it, so the service has to open the lock itself
    // and cannot use an entry of its own.
    platform::SharedBlocks theirs(SharingService::extension_services, runtime.addresses);
    const auto made = theirs.create_block(8);
    ASSERT_TRUE(made);
    // As another user's lock is.
    std::filesystem::permissions("/dev/shm/SEM32.VXSHM." + platform::shared_block_name(made->id),
                                 std::filesystem::perms::all);
    // The memory is untouched and only its lock has the wrong permissions. The open still answers
    // as if there were no block, and leaves the id in the caller's block, unlike the open refused
    // for a full table in the next test, which sets it to 0.
    const WinxParmBlock opened = call({.function = WinxFunction::open_shared, .shared_id = number_of(made->id)});
    EXPECT_EQ(opened.status, WinxStatus::no_such_shared_block);
    EXPECT_EQ(opened.shared_id, number_of(made->id));
}

TEST_F(Services, ASeventeenthSharedBlockIsRefused) {
    // The partner keeps its own table, so its block does not count towards the sixteen that `qvx`
    // may hold.
    platform::SharedBlocks partner(SharingService::bridge, runtime.addresses);
    const auto theirs = partner.create_block(8);
    ASSERT_TRUE(theirs);
    const WinxParmBlock open_theirs{.function = WinxFunction::open_shared, .shared_id = number_of(theirs->id)};

    // A set drops duplicates, so a size of 16 proves that the sixteen creates gave sixteen
    // different ids.
    std::set<std::uint32_t> ids;
    for (int i = 0; i < 16; ++i)
        ids.insert(call({.function = WinxFunction::create_shared, .shared_size = 1}).shared_id);
    ASSERT_EQ(ids.size(), 16u);
    EXPECT_EQ(call({.function = WinxFunction::create_shared, .shared_size = 1}).status,
              WinxStatus::shared_block_failed);
    // Opening takes a place just as creating does. When none is left, the id in the answer is
    // cleared to 0.
    const WinxParmBlock refused = call(open_theirs);
    EXPECT_EQ(refused.status, WinxStatus::shared_block_failed);
    EXPECT_EQ(refused.shared_id, 0u);
    for (const std::uint32_t id : ids) {
        EXPECT_EQ(call({.function = WinxFunction::close_shared, .shared_id = id}).status, WinxStatus::ok);
    }

    // Nothing of the refused open was kept: it opens now, and one close ends it.
    EXPECT_EQ(call(open_theirs).status, WinxStatus::ok);
    // The id comes from the request, since the one in `refused` is 0. The second close must find
    // nothing; a place still held from the refused open would let it succeed.
    const WinxParmBlock close_theirs{.function = WinxFunction::close_shared, .shared_id = open_theirs.shared_id};
    EXPECT_EQ(call(close_theirs).status, WinxStatus::ok);
    EXPECT_EQ(call(close_theirs).status, WinxStatus::no_such_shared_block);
}

/// A caller that ends without closing its blocks leaves nothing behind, as its partners' blocks stay for them.
TEST_F(Services, AProgramThatEndsWithBlocksOpenTakesTheirNamesWithIt) {
    const WinxParmBlock ours = call({.function = WinxFunction::create_shared, .shared_size = 64});
    ASSERT_EQ(ours.status, WinxStatus::ok);
    // Each block has two files, one for its memory and one for its lock, and both have to be
    // checked.
    const auto files_of = [](std::uint32_t id) {
        const std::string name = platform::shared_block_name(SharedId{id});
        return std::array{"/dev/shm/SHAREMEM.VXSHM." + name, "/dev/shm/SEM32.VXSHM." + name};
    };

    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t caller = ::fork();
    // The fork copies the parent's tables, so the child knows `ours` both by inheritance and by
    // its own open. Its exit must remove the files of the block it made and leave those of the
    // parent's block.
    if (caller == 0) {
        // Opens the block of the process that started it, makes one of its own, and ends without a word.
        call({.function = WinxFunction::open_shared, .shared_id = ours.shared_id});
        const WinxParmBlock made = call({.function = WinxFunction::create_shared, .shared_size = 4096});
        // Zero tells the parent that the create failed.
        const std::uint32_t id = made.status == WinxStatus::ok ? made.shared_id.value() : 0;
        (void)!::write(report[1], &id, sizeof id);
        std::exit(0);
    }
    ::close(report[1]);
    // The parent's copy of the write end is closed before this read, so a child that ends without
    // writing gives an end of file instead of a read that waits forever.
    std::uint32_t theirs = 0;
    ASSERT_EQ(::read(report[0], &theirs, sizeof theirs), static_cast<ssize_t>(sizeof theirs));
    ::close(report[0]);
    ::waitpid(caller, nullptr, 0);

    ASSERT_NE(theirs, 0u);
    // The child has been waited for, so whatever its exit removes is gone by now.
    for (const std::string& file : files_of(theirs)) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const std::string& file : files_of(ours.shared_id)) EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(call({.function = WinxFunction::close_shared, .shared_id = ours.shared_id}).status, WinxStatus::ok);
}

// Both tables live in one process, but each opens the event for itself and reaches it by id.
TEST_F(Services, ASharedEventWakesOneWaiterHoweverOftenItWasSet) {
    platform::SharedBlocks ours(SharingService::bridge, runtime.addresses);
    platform::SharedBlocks theirs(SharingService::bridge, runtime.addresses);
    const SharedId id = *ours.create_event();
    ASSERT_EQ(theirs.open_event(id), SharingError::none);
    // Setting an event that is already set changes nothing: two sets allow one take, and the
    // second take fails.
    theirs.signal(id)->set();
    theirs.signal(id)->set();
    EXPECT_TRUE(ours.signal(id)->take(0ms));
    EXPECT_FALSE(ours.signal(id)->take(0ms));
    // Events and blocks are looked up separately. The id of an event is no block, and the mistaken
    // close leaves the event open for the proper one.
    EXPECT_EQ(ours.close_block(id), SharingError::not_found);
    EXPECT_EQ(ours.close_event(id), SharingError::none);
}

TEST(SharedIds, NameTheirBlocksAndNeverGetStuck) {
    // The name holds the id in base 36, filled up to six digits: 36 * 36 + 35 is 1, 0, 35, written
    // `10Z`. Six digits end at 36 to the sixth power, 2,176,782,336, so from there the prefix
    // changes from `QV` to `QT` and the digits start again: 10 over is `00000A`.
    EXPECT_EQ(platform::shared_block_name(SharedId{36 * 36 + 35}), "QV00010Z");
    EXPECT_EQ(platform::shared_block_name(SharedId{2'176'782'336u + 10}), "QT00000A");

    // A step of 0 added as it stands would repeat one id for ever. The sequence moves on by one
    // instead and starts at 1, not at 0.
    platform::SharedIdSequence without_step(SharingService::extension_services, 0, 0);
    EXPECT_EQ(without_step.next(), SharedId{1});
    EXPECT_EQ(without_step.next(), SharedId{2});
    // This step swings between two ids that the bridge may not use.
    platform::SharedIdSequence swinging(SharingService::bridge, 97, 0x80000000 - 97);
    // The test fixes a range, 2 to 0x7FFFFFFE, and not a particular id. What matters is that
    // `next` returns at all.
    EXPECT_THAT(number_of(swinging.next()), testing::AllOf(testing::Gt(1u), testing::Lt(0x7FFFFFFFu)));
}

TEST(Movies, AFileNameCannotChangeTheCommands) {
    const auto commands = [](std::string_view name, MovieStyle style) {
        return platform::movie_commands(name, {.movie_style = style, .movie_parent = GuiHandle{77}});
    };
    // A plain name goes in without quotes, and the parent's handle is written with thirteen
    // digits. A child needs no separate window commands, as its parent is named in the open
    // command.
    EXPECT_THAT(*commands("a.avi", MovieStyle::child),
                ElementsAre("open a.avi parent 0000000000077 type AVIVideo alias movie style child", "play movie"));
    // The blanks make quotes necessary. Without them the word `alias` inside the name would be
    // read as the command's own keyword.
    EXPECT_THAT(*commands("a alias b", MovieStyle::inside_parent),
                ElementsAre("open \"a alias b\" type AVIVideo alias movie", "window movie handle 0000000000077 ",
                            "put movie destination", "play movie"));
    // A quote in the name would end the quoting early, so there are no commands at all. An
    // overlong name is refused in the same way, not shortened to the name of some other file.
    EXPECT_FALSE(commands("a\" alias \"b", MovieStyle::child));
    EXPECT_FALSE(commands(std::string(200, 'a'), MovieStyle::child));
}

TEST(PosOnScreen, BringsAWindowBackNoFurtherThanNeeded) {
    // The rectangles are left, top, width and height, so this area ends at 1000 across and 730
    // down. A window at 850 that is 200 wide would end at 1050 and moves to 800; one at 700 that
    // is 100 high moves up to 630. A window larger than the area goes to its top left corner, and
    // one that just fits does not move.
    constexpr GuiRect work_area{0, 30, 1000, 700};
    const std::vector<std::pair<GuiRect, GuiPoint>> cases{
        {{850, 100, 200, 100}, {800, 100}}, {{-20, 0, 200, 100}, {0, 30}},      {{300, 700, 200, 100}, {300, 630}},
        {{50, 50, 1200, 900}, {0, 30}},     {{800, 630, 200, 100}, {800, 630}},
    };
    for (const auto& [window, position] : cases) EXPECT_EQ(position_on_screen(window, work_area), position);
}

TEST_F(Services, WithoutWindowsAMessageGoesToTheConsoleAndGetsTheCautiousAnswer) {
    directory.write("messages/demo.msg", "7 Replace %1?\\nReally?\n8 \"%2 and %3  \"\n");
    // Text 3 of the `platform` set is what is shown for a number that the wanted set lacks: the
    // number, the set's name and the inserts.
    directory.write("messages/platform.msg", "3 No message %1 in %2: %3\n");
    runtime.environment.set("QVGDIR", directory.path());
    MessageClient messages(runtime);
    const std::string long_name(150, 'n');

    // Nobody can answer on the console, so the answer is `no` where that is the most cautious
    // button and `cancel` where there is one. The insert of 150 characters arrives uncut, and the
    // line break in the text becomes a blank.
    EXPECT_EQ(messages.show("demo", 7, {MessageButtons::yes_no}, {long_name}), MessageAnswer::no);
    EXPECT_EQ(messages.show("demo", 9, {MessageButtons::yes_no_cancel}, {"x"}), MessageAnswer::cancel);
    EXPECT_THAT(console.lines, ElementsAre("Replace " + long_name + "? Really?", "No message 9 in demo: x"));

    Text<20> text = "left over";
    // `answer` goes in as the room in `text`, 20, and comes back as the length of the message. The
    // second insert ends at its zero byte, so `junk` is dropped. The result is `a and b` and the
    // two blanks that the quotes in the file preserve, nine characters in all.
    QverrorRequestBlock request{.number = 8,
                                .message_set = "DEMO",
                                .function = QverrorFunction::fetch_with_length,
                                .insert_2 = std::string("a\0junk", 6),
                                .insert_3 = "b",
                                .answer = 20};
    runtime.programs.call("qverror", {bytes_of(request), bytes_of(text)});
    EXPECT_EQ(text.first(request.answer), "a and b  ");
}

}  // namespace
}  // namespace qv::test
