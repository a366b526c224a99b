// What a test run tells its player: which screenset it is, and where its image lies.
#pragma once

#include "interfaces/test_control_block.h"
#include "painter/siblings/test_player.h"
#include "painter/state/blocks.h"
#include "painter/state/file_state.h"

namespace qv::painter {

class TestControl {
public:
    TestControl(const PntToolBlock& tool, const FileState& file) : tool_(tool), file_(file) {}

    /// `second_form` asks the player for the second form of the run. The server has less room for the name.
    TestControlBlock block(bool second_form, const TestImage& image, TestWay way) const;

private:
    const PntToolBlock& tool_;
    const FileState& file_;
};

}  // namespace qv::painter
