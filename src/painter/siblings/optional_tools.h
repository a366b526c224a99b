// The tools that an installation may add: printing, class generation, connections and version control.
#pragma once

#include "interfaces/painter/exchange_blocks.h"
#include "painter/clients/pointer.h"
#include "painter/core/document.h"
#include "painter/core/siblings.h"
#include "painter/siblings/definition_editors.h"

namespace qv::painter {

class OptionalTools {
public:
    OptionalTools(Siblings& siblings, Pointer& pointer, Document& document, const DefinitionEditors& editors,
                  Notices& notices);

    /// Without a file, to the printer.
    bool print(const std::string& file = {});
    void generate_classes();
    void edit_connections();
    void version_control(VersionControlAction action);

private:
    Siblings& siblings_;
    Pointer& pointer_;
    Document& document_;
    const DefinitionEditors& editors_;
    const Notices& notices_;
};

}  // namespace qv::painter
