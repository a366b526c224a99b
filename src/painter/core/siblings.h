// The painter's sibling programs: those it finds by name, the tools that it lends the screenset to, and the
// extension services.
#pragma once

#include "painter/clients/sibling_programs.h"
#include "painter/clients/tool_calls.h"
#include "platform/winx_client.h"

namespace qv::painter {

struct Siblings {
    SiblingPrograms& programs;
    ToolCalls& tools;
    WinxClient& winx;
};

}  // namespace qv::painter
