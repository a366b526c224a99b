// What a test run tells its player: which screenset it is, where its image lies, and where its windows stand.
#pragma once

#include "interfaces/test_control_block.h"
#include "painter/clients/clients.h"
#include "painter/siblings/test_player.h"
#include "painter/state/blocks.h"
#include "painter/state/file_state.h"

namespace qv::painter {

class TestControl {
public:
    TestControl(Clients& clients, const PntToolBlock& tool, const FileState& file)
        : clients_(clients), tool_(tool), file_(file) {}

    /// `second_form` asks the player for the second form of the run. The server has less room for the name.
    TestControlBlock block(bool second_form, const TestImage& image, TestWay way) const;

private:
    /// Where the painted windows stand on the screen, in pixels.
    GuiPoint painted_origin() const;

    Clients& clients_;
    const PntToolBlock& tool_;
    const FileState& file_;
};

}  // namespace qv::painter
