// Export and import of the whole screenset in its text form, and imports from screen maps and character screens,
// through the sibling programs that read and write them. It needs ten collaborators: four to call those programs
// (the programs, the tool calls and block, and the notice that flushes the edits first), the file state and the
// options for the file's name, the view that shows what came in, the back end's clipboard for a name to import, and
// the labels and messages.
#pragma once

#include "interfaces/painter/exchange_blocks.h"
#include "painter/clients/clients.h"
#include "painter/core/document.h"
#include "painter/core/messaging.h"
#include "painter/core/siblings.h"
#include "painter/files/screenset_view.h"
#include "painter/selection/status_line.h"

namespace qv::painter {

class ScreensetExchange {
public:
    ScreensetExchange(Runtime& runtime, GuiClient& gui, Siblings& siblings, Document& document, Messaging& messaging,
                      ScreensetView& view, StatusLine& status_line)
        : runtime_(runtime),
          gui_(gui),
          siblings_(siblings),
          document_(document),
          messaging_(messaging),
          view_(view),
          status_line_(status_line),
          windows_(runtime.heaps) {}

    /// To the screenset's own name with the text extension; a file of that name is only replaced when the person
    /// agrees, and otherwise they choose another.
    void export_screenset();
    /// The person picks the file.
    void import_file();
    void import_by_request(ImportRequest request);
    /// From a file of screen maps, which the person chooses.
    void import_maps(MapKind kind);
    /// From character screens, which the generator finds for itself.
    void generate_screenset();

private:
    std::optional<std::string> export_path();
    void import_named(const std::string& name);
    /// What an importer added or changed through the database is shown.
    void apply(const ImportBlock& block);

    Runtime& runtime_;
    GuiClient& gui_;
    Siblings& siblings_;
    Document& document_;
    Messaging& messaging_;
    ScreensetView& view_;
    StatusLine& status_line_;
    ScopedHeap windows_;  ///< The windows that an import lists.
};

}  // namespace qv::painter
