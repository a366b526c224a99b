// The tools that an installation may add: printing, class generation, connections and version control.
#pragma once

#include "interfaces/painter/exchange_blocks.h"
#include "painter/clients/pointer.h"
#include "painter/siblings/definition_editors.h"

namespace qv::painter {

class OptionalTools {
public:
    OptionalTools(SiblingPrograms& siblings, ToolCalls& tools, Pointer& pointer, PntToolBlock& tool,
                  const Options& options, const FileState& file, const DefinitionEditors& editors, Notices& notices);

    /// Without a file, to the printer.
    bool print(const std::string& file = {});
    void generate_classes();
    void edit_connections();
    void version_control(VersionControlAction action);

private:
    SiblingPrograms& siblings_;
    ToolCalls& tools_;
    Pointer& pointer_;
    PntToolBlock& tool_;
    const Options& options_;
    const FileState& file_;
    const DefinitionEditors& editors_;
    const Notices& notices_;
};

}  // namespace qv::painter
