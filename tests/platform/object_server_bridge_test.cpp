#include "platform/bridge/object_server_bridge.h"

#include <signal.h>

#include <gmock/gmock.h>

#include "support/test_runtime.h"

namespace qv::test {
namespace {

using platform::ObjectServerBridge;

struct NoWindows : platform::WaitingInput {
    bool pump() override { return false; }
};

class Bridging : public testing::Test, public TestRuntime {
public:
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

    NoWindows input;
    ObjectServerBridge bridge{runtime, input};
};

TEST_F(Bridging, TheServerTakesTwoHeapsInBlocksThatTheFirstOneSizes) {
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
        EXPECT_EQ(sent.block_id, 0u);
        EXPECT_EQ(sent.block_address, Address::null);
    }
}

TEST_F(Bridging, HeapsThatFindRoomForOnlyOneBlockLeaveNoBlockBehind) {
    std::vector<std::uint32_t> made;
    for (;;) {
        const OocallRequestBlock created = call({.function = OoFunction::create_shared_block, .block_size = 8});
        if (created.status != OoStatus::done) break;
        made.push_back(created.block_id);
    }
    ASSERT_FALSE(made.empty());
    ASSERT_EQ(call({.function = OoFunction::close_shared_block, .block_id = made.back()}).status, OoStatus::done);

    const OocallRequestBlock sent = call({.function = OoFunction::send_heaps,
                                          .block_id = number_of(image_heap(0, 0)),
                                          .second_id = number_of(runtime.heaps.open())});
    EXPECT_EQ(sent.status, OoStatus::block_not_created);
    EXPECT_EQ(call({.function = OoFunction::create_shared_block, .block_size = 8}).status, OoStatus::done);
}

TEST_F(Bridging, AKilledServerFailsOneRequestAndTheNextStartsAnother) {
    ASSERT_EQ(call({.function = OoFunction::connect}).status, OoStatus::done);
    ASSERT_TRUE(bridge.server().has_value());
    bridge.server()->terminate();

    EXPECT_EQ(call({.function = OoFunction::prepare_test}).status, OoStatus::server_gone);
    EXPECT_EQ(call({.function = OoFunction::prepare_test}).status, OoStatus::done);
    const OocallRequestBlock waited = call({.function = OoFunction::wait_dispatching});
    EXPECT_EQ(waited.function, OoFunction::acknowledge);
    EXPECT_EQ(waited.status, OoStatus::done);
}

TEST_F(Bridging, AWizardIsCancelledAndUnknownRequestsAreRefused) {
    const OocallRequestBlock wizard = call({.function = OoFunction::start_wizard, .block_size = 99});
    EXPECT_EQ(wizard.status, OoStatus::done);
    EXPECT_EQ(wizard.block_id, 0u);
    EXPECT_NE(wizard.block_size, 0u);
    EXPECT_EQ(std::string(as_text(std::span(wizard.request_data).first(9))), "cancelled");
    EXPECT_EQ(call({.function = OoFunction{301}}).status, OoStatus::not_served);
}

TEST_F(Bridging, AGenerationIsOpenedOnceAndOnlyItsFilesAreTaken) {
    // Each request's answer comes with the wait that follows it.
    const auto answered = [&](OoFunction function) {
        EXPECT_EQ(call({.function = function}).status, OoStatus::done);
        return call({.function = OoFunction::wait_dispatching});
    };
    EXPECT_EQ(call({.function = OoFunction::announce_file}).status, OoStatus::not_served);
    EXPECT_EQ(answered(OoFunction::start_generation).status, OoStatus::done);
    EXPECT_EQ(call({.function = OoFunction::start_generation}).status, OoStatus::generation_busy);
    EXPECT_EQ(call({.function = OoFunction::announce_file}).status, OoStatus::done);
    const OocallRequestBlock proposed = answered(OoFunction::class_directory);
    EXPECT_EQ(proposed.status, OoStatus::done);
    EXPECT_EQ(std::string(trim(as_text(proposed.request_data))), "");
    EXPECT_EQ(answered(OoFunction::end_generation).status, OoStatus::done);
    EXPECT_EQ(call({.function = OoFunction::announce_object_file}).status, OoStatus::not_served);
}

TEST_F(Bridging, AServerThatCannotStartIsReportedAtOnce) {
    bridge.use_server(directory.path() + "/no such server");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(call({.function = OoFunction::prepare_test}).status, OoStatus::server_gone);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(call({.function = OoFunction::create_shared_block, .block_size = 8}).status, OoStatus::done);
}

TEST_F(Bridging, SharedBlocksAreMadeAndClosedOnceEvenWithoutAServer) {
    bridge.use_server(directory.path() + "/no such server");
    const OocallRequestBlock created = call({.function = OoFunction::create_shared_block, .block_size = 300});
    ASSERT_EQ(created.status, OoStatus::done);
    EXPECT_EQ(runtime.addresses.resolve(created.block_address).size(), 300u);

    const OocallRequestBlock closed = call({.function = OoFunction::close_shared_block, .block_id = created.block_id});
    EXPECT_EQ(closed.status, OoStatus::done);
    EXPECT_EQ(closed.block_id, 0u);
    EXPECT_EQ(call({.function = OoFunction::close_shared_block, .block_id = created.block_id}).status,
              OoStatus::block_not_found);
}

}  // namespace
}  // namespace qv::test
