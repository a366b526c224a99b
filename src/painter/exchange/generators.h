// The files that are generated from the screenset for the application: copybooks, text resources, font definitions.
#pragma once

#include "interfaces/painter/exchange_blocks.h"
#include "painter/clients/clients.h"
#include "painter/clients/tool_calls.h"
#include "painter/core/document.h"
#include "painter/core/messaging.h"
#include "painter/core/siblings.h"
#include "painter/files/screenset_file.h"
#include "painter/resources/outside_writes.h"
#include "painter/state/notices.h"

namespace qv::painter {

class Generators {
public:
    Generators(Siblings& siblings, Clients& clients, Document& document, ScreensetFile& screenset, Messaging& messaging,
               OutsideWrites& outside)
        : siblings_(siblings),
          clients_(clients),
          document_(document),
          screenset_(screenset),
          messaging_(messaging),
          outside_(outside) {}

    /// These two ask for the file.
    void data_copybook();
    void macro_copybook();
    bool write_data_copybook(const std::string& path);

    void text_resources();
    void font_files();

private:
    void announce(const std::string& path);
    std::optional<std::string> choose_output(const std::string& extension);
    CopybookOptionFlags copybook_options(const DbHeadRecord& header) const;
    DbOutcome generate(DbSaveFunction function, std::string_view file_name);

    Siblings& siblings_;
    Clients& clients_;
    Document& document_;
    ScreensetFile& screenset_;
    Messaging& messaging_;
    OutsideWrites& outside_;
};

}  // namespace qv::painter
