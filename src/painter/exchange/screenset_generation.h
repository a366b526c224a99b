// Has the database generate a file from the screenset, while the sibling tools are lent to it.
#pragma once

#include "painter/clients/database_client.h"
#include "painter/clients/tool_calls.h"
#include "painter/state/notices.h"

namespace qv::painter {

class ScreensetGeneration {
public:
    ScreensetGeneration(DatabaseClient& database, ToolCalls& tools, Notices& notices)
        : database_(database), tools_(tools), notices_(notices) {}

    DbOutcome generate(DbSaveFunction function, std::string_view file_name);
    /// Afterwards: the screens follow what the generation reported in the tool block.
    void take_changes() { tools_.take_changes(); }

private:
    DatabaseClient& database_;
    ToolCalls& tools_;
    Notices& notices_;
};

}  // namespace qv::painter
