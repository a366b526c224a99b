// The sibling programs and database generators that a batch job drives for a loaded screenset.
#pragma once

#include "painter/clients/database_client.h"
#include "painter/clients/sibling_programs.h"
#include "painter/settings/command_line.h"
#include "painter/state/blocks.h"

namespace qv::painter {

class BatchTools {
public:
    BatchTools(SiblingPrograms& siblings, DatabaseClient& database, PntToolBlock& tool, Messages& messages)
        : siblings_(siblings), database_(database), tool_(tool), messages_(messages) {}

    bool export_text(const std::string& path);
    /// Into the empty screenset, which the caller then saves.
    bool import_text(const std::string& input);
    bool generate_texts(DbSaveFunction function, const std::string& input);
    bool generate_macro_copybook(const std::string& path);
    bool convert(const Job& job);
    /// Reports a form that no tool here writes, which `feature` names.
    bool not_available(Message feature);

private:
    SiblingPrograms& siblings_;
    DatabaseClient& database_;
    PntToolBlock& tool_;
    Messages& messages_;
};

}  // namespace qv::painter
