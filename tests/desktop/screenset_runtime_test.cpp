// The screenset run-time as its callers see it: the bytes of its blocks.
#include <gmock/gmock.h>

#include "desktop_support/test_desktop.h"
#include "interfaces/painter/data_block.h"
#include "interfaces/painter/event_block.h"
#include "support/hex.h"

namespace qv::test {
namespace {

struct ScreensetRuntime : testing::Test, TestDesktop {};

TEST_F(ScreensetRuntime, ItsErrorCodeAndDetailsAreBigEndian) {
    const struct {
        std::string_view screenset;
        std::uint32_t version;
        std::string error_words;
    } cases[] = {
        // The painter's screens have data-block version 5, which the first detail gives.
        {painter_screenset_name, 4, "00 03 00 05 00 00"},
        {"nothing", painter_data_block_version, "00 02 00 00 00 00"},
    };
    for (const auto& each : cases) {
        PntControlBlock control{.data_block_version = each.version, .control_code = ControlCode::start};
        control.name_screenset(each.screenset);
        PntDataBlock data;
        PntEventBlock event;
        ASSERT_EQ(runtime.programs.call("QVGRUN", {bytes_of(control), bytes_of(data), bytes_of(event)}),
                  CallOutcome::called);
        EXPECT_EQ(hex(std::span(bytes_of(control)).subspan(6, 6)), each.error_words) << each.screenset;
    }
}

}  // namespace
}  // namespace qv::test
