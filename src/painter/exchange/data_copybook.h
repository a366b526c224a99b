// The copybook of the data block, which the application's program includes, written by the copybook generator.
#pragma once

#include "painter/core/document.h"
#include "painter/core/messaging.h"
#include "painter/exchange/generated_output.h"

namespace qv::painter {

class DataCopybook {
public:
    DataCopybook(GeneratedOutput& output, SiblingPrograms& programs, Messaging& messaging, Document& document)
        : output_(output), programs_(programs), messaging_(messaging), document_(document) {}

    /// Asks for the file.
    void generate();
    bool write(const std::string& path);

private:
    CopybookOptionFlags copybook_options(const DbHeadRecord& header) const;

    GeneratedOutput& output_;
    SiblingPrograms& programs_;
    Messaging& messaging_;
    Document& document_;
};

}  // namespace qv::painter
