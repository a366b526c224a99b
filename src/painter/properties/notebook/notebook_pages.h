// The stored pages of the current notebook, and what the screenset must be told when they come and go.
#pragma once

#include "painter/properties/property_sheet.h"

namespace qv::painter {

class NotebookPages {
public:
    using Records = std::vector<NotebookPageRecord>;

    NotebookPages(HeapService& heaps, FormEditorClient& editor, DatabaseClient& database, Messages& messages,
                  const CurrentObject& current)
        : heaps_(heaps), editor_(editor), database_(database), messages_(messages), current_(current) {}
    explicit NotebookPages(SheetTools& tools)
        : NotebookPages(tools.runtime.heaps, tools.editor, tools.database, tools.messages, tools.current) {}

    EditorResult<Records> list() { return list(current_.handle); }
    EditorResult<Records> list(GuiHandle notebook);
    /// Gives it these pages, less those marked as deleted. `notebook` is its real window, which an apply may have
    /// renewed.
    FemStatus replace(GuiHandle notebook, const Records& pages);

    /// Before it is deleted, so that no name is left with a dependency on the dialog of its pages.
    void drop_dialogs(GuiHandle notebook);
    /// The same for the pages of the notebooks that a window or page holds, which go with it, and for theirs.
    void drop_dialogs_of_pages_in(StoreHandle window);

private:
    void drop_dialogs(const Records& pages);
    void drop_dialogs_of(StoreHandle page);
    void add_dependency(const NotebookPageRecord& page, StoreHandle notebook);

    HeapService& heaps_;
    FormEditorClient& editor_;
    DatabaseClient& database_;
    Messages& messages_;
    const CurrentObject& current_;
};

}  // namespace qv::painter
