// Takes into a fresh screenset the windows that a data-access wizard left in the text form.
#pragma once

#include "painter/clients/database_client.h"
#include "painter/core/document.h"
#include "painter/core/siblings.h"
#include "painter/files/screenset_view.h"

namespace qv::painter {

class WizardImport {
public:
    WizardImport(HeapService& heaps, DatabaseClient& database, Siblings& siblings, Document& document,
                 ScreensetView& view, Messages& messages)
        : database_(database),
          siblings_(siblings),
          document_(document),
          view_(view),
          messages_(messages),
          windows_(heaps) {}

    /// From the file `source`. False, with a message, when nothing could be taken in.
    bool import(const std::string& source);
    /// Whether the last import brought windows.
    bool brought_windows() const { return brought_windows_; }

private:
    DatabaseClient& database_;
    Siblings& siblings_;
    Document& document_;
    ScreensetView& view_;
    Messages& messages_;
    ScopedHeap windows_;
    bool brought_windows_ = false;
};

}  // namespace qv::painter
