// Starts the data tool, a program of its own for the system at hand, beside the painter's main window.
#pragma once

#include "painter/clients/screens.h"
#include "painter/messages/messages.h"
#include "painter/state/blocks.h"
#include "runtime/process.h"

namespace qv::painter {

class DataTool {
public:
    DataTool(const Environment& environment, const PntToolBlock& tool, Screens& screens, Messages& messages)
        : environment_(environment), tool_(tool), screens_(screens), messages_(messages) {}

    /// False, with a message, when it could not be started.
    bool start();

private:
    const Environment& environment_;
    const PntToolBlock& tool_;
    Screens& screens_;
    Messages& messages_;
    std::vector<Process> started_;
};

}  // namespace qv::painter
