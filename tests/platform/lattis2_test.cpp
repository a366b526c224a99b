/*
 * Calls the LATTIS2 entry by name and checks what it passes on to a back end that the tests
 * register themselves as LAT2NT. In the fixture that back end notes function numbers in `calls`
 * and answers with `answer`, except that a poll for events counts down `polls_until_event`.
 * Requests go in through call(), with a parameter block and one init record kept for the whole
 * test, or through a GuiClient over the same programs. Two tests build a runtime of their own, to
 * see the end of a run and a start without a display.
 */
#include <gmock/gmock.h>

#include "library/library.h"
#include "platform/gui_client.h"
#include "support/test_runtime.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The entry layer over a back end that writes down what reaches it.
struct EntryLayer : testing::Test, TestRuntime {
    // The members are built before this body runs, so these programs are added, and LAT2CLIB
    // removed, after the library has been set up.
    EntryLayer() {
        runtime.programs.add("LAT2NT", entry([this](Lat2ParmBlock& block, Bytes first, Bytes second) {
                                 calls.push_back(std::to_string(number_of(block.function.value())));
                                 if (block.function == Lat2Function::use_resource_file) {
                                     // The name comes in the second area without an end mark of
                                     // its own; its length stands in the init record in the first.
                                     file = as_text(second.first(view_as<Lat2InitRecord>(first)->name_length));
                                 }
                                 block.status = block.function == Lat2Function::poll_event ? poll() : answer;
                             }));
        for (const std::string name : {"GXHOST", "L2C-fromL2Handle", "L2C-runUntilEmpty", "L2C-processSingleMessage"}) {
            runtime.programs.add(name, entry([this, name] { calls.push_back(name); }));
        }
        runtime.programs.remove("LAT2CLIB");
    }

    // The count drops before it is compared: 3 gives ok, ok and then event_waiting on the third
    // poll, and 0 gives event_waiting at once.
    Lat2Status poll() { return --polls_until_event > 0 ? Lat2Status::ok : Lat2Status::event_waiting; }

    // The block goes in as bytes and the status is written into it in place. The record is a
    // member, so options set or written in one call are still there in the next.
    Lat2Status call(Lat2Function function, std::uint32_t instance = 0) {
        Lat2ParmBlock block{.function = function, .instance = instance};
        runtime.programs.call("LATTIS2", {bytes_of(block), bytes_of(record)});
        EXPECT_EQ(block.function, function);
        return block.status;
    }

    // What the back end is told outlives the library, whose end may still tell it something.
    Lat2Status answer = Lat2Status::ok;
    int polls_until_event = 0;
    std::vector<std::string> calls;
    std::string file;
    Library library{runtime};
    GuiClient gui{runtime.programs};
    Lat2InitRecord record;
};

TEST_F(EntryLayer, NothingReachesTheBackEndUntilAStartHasSucceeded) {
    EXPECT_EQ(call(Lat2Function::use_resource_file), Lat2Status::not_initialised);
    EXPECT_EQ(call(Lat2Function::initialise, 7), Lat2Status::not_initialised);
    record.options = Lat2Option::character_mode;
    EXPECT_EQ(call(Lat2Function::initialise), Lat2Status::refused);
    gui.system.shut_down();
    EXPECT_THAT(calls, ElementsAre());

    // The record still holds character_mode from the refused start and must be cleared before the
    // next one.
    record.options = {};
    // A back end that fails its start has its status handed to the caller, and the interface still
    // counts as not started.
    answer = Lat2Status::out_of_resources;
    EXPECT_EQ(call(Lat2Function::initialise), Lat2Status::out_of_resources);
    EXPECT_FALSE(record.options.has(Lat2Option::graphical));
    EXPECT_EQ(call(Lat2Function::next_event), Lat2Status::not_initialised);
}

TEST_F(EntryLayer, ASecondProgramJoinsAndTheEndReachesTheBackEnd) {
    runtime.environment.set("VXL23D", "yes");
    EXPECT_EQ(call(Lat2Function::initialise), Lat2Status::ok);
    EXPECT_EQ(record.options.bits(), 2 + 8);
    EXPECT_EQ(call(Lat2Function::initialise, 7), Lat2Status::joined);
    gui.system.shut_down();
    // The single "0" shows that the second program joined without another start of the back end;
    // the shutdown arrives there as 999.
    EXPECT_THAT(calls, ElementsAre("0", "37", "999"));
}

/// A tool or wizard may start the interface and end without a word: the end of its run shuts the back end down.
TEST(EndOfARun, ShutsDownTheBackEndOnceWhetherOrNotTheProgramDid) {
    for (const bool program_shuts_down : {false, true}) {
        TestRuntime test;
        // Declared before the library, because the library's end still adds a 999 to this list.
        std::vector<int> calls;
        auto library = std::make_unique<Library>(test.runtime);
        test.runtime.programs.add("LAT2NT", entry([&calls](Lat2ParmBlock& block, Bytes, Bytes) {
                                      calls.push_back(number_of(block.function.value()));
                                      block.status = Lat2Status::ok;
                                  }));
        Lat2ParmBlock block{.function = Lat2Function::initialise};
        Lat2InitRecord record;
        test.runtime.programs.call("LATTIS2", {bytes_of(block), bytes_of(record)});
        ASSERT_EQ(block.status, Lat2Status::ok);
        // Without this call the 999 can come only from the library's end. With it both could send
        // one, and the expected list allows just one.
        if (program_shuts_down) test.runtime.programs.call("SHUT-DOWN");
        library.reset();
        EXPECT_THAT(calls, ElementsAre(0, 999)) << program_shuts_down;
    }
}

TEST_F(EntryLayer, AResourceFileIsFoundUnderADeepDirectory) {
    // The directory name and "/qvlogo.icn" alone come to 131 characters, before the test
    // directory's own path is added.
    const std::string deep(120, 'd');
    const std::string logo = directory.write(deep + "/qvlogo.icn");
    const std::string shared = directory.write("cobol/shared.icn");
    runtime.environment.set("QVGDIR", directory / deep);
    runtime.environment.set("COBDIR", directory / "cobol");
    call(Lat2Function::initialise);

    // The first name is resolved through its variable, the second loses its foreign directory and
    // is found through COBDIR, and the third is found nowhere and passes unchanged.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"$QVGDIR\\qvlogo.icn", logo}, {"c:\\app\\shared.icn", shared}, {"nowhere.icn", "nowhere.icn"}};
    for (const auto& [given, located] : cases) {
        gui.resources.use_file(given);
        EXPECT_EQ(file, located);
    }
}

TEST_F(EntryLayer, ClassLibraryModePumpsAfterCallsAndRunsTheWaitItself) {
    call(Lat2Function::initialise);
    call(Lat2Function::leave_class_library_mode);
    call(Lat2Function::enter_class_library_mode);
    call(Lat2Function::create_window);
    answer = Lat2Status::unavailable;
    call(Lat2Function::create_bitmap);
    // The last call is answered unavailable, and no L2C program follows its 920. The exchange
    // empties the list, so the second half starts from nothing.
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("0", "GXHOST", "16000", "3", "L2C-fromL2Handle", "L2C-runUntilEmpty", "920"));

    // Two polls find nothing and each is followed by one processed message; the third finds the
    // event, which 16003 then fetches.
    polls_until_event = 3;
    EXPECT_TRUE(gui.input.next_event());
    EXPECT_THAT(
        calls, ElementsAre("16002", "L2C-processSingleMessage", "16002", "L2C-processSingleMessage", "16002", "16003"));
}

TEST(WithoutADisplay, TheInterfaceSaysSoInOneLine) {
    TestRuntime test;
    const Library library(test.runtime);
    GuiClient gui(test.runtime.programs);
    EXPECT_EQ(gui.system.initialise().error(), Lat2Status::no_display);
    // A repeated attempt fails with the same status but must not print its message again.
    EXPECT_EQ(gui.system.initialise().error(), Lat2Status::no_display);
    EXPECT_THAT(test.console.lines, ElementsAre(HasSubstr("no display")));
}

}  // namespace
}  // namespace qv::test
