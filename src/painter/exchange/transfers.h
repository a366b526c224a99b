// Export and import of the whole screenset in its text form, and copy and paste of the current object, which travels
// in that form through a heap that the painter keeps.
#pragma once

#include "interfaces/painter/exchange_blocks.h"
#include "painter/clients/clients.h"
#include "painter/clients/tool_calls.h"
#include "painter/core/document.h"
#include "painter/core/messaging.h"
#include "painter/core/selection.h"
#include "painter/core/siblings.h"
#include "painter/files/screenset_view.h"

namespace qv::painter {

class Transfers {
public:
    Transfers(Runtime& runtime, Clients& clients, Siblings& siblings, Document& document, Messaging& messaging,
              Selection& selection, ScreensetView& view)
        : runtime_(runtime),
          clients_(clients),
          siblings_(siblings),
          document_(document),
          messaging_(messaging),
          selection_(selection),
          view_(view) {}

    void export_screenset();
    /// The person picks the file.
    void import_file();
    void import_by_request(ImportRequest request);
    /// From a file of screen maps, which the person chooses.
    void import_maps(MapKind kind);
    /// From character screens, which the generator finds for itself.
    void generate_screenset();
    void copy();
    void paste();
    /// Copies what is current, moved by `displacement`, and selects the copy. What Copy took stays for Paste.
    void duplicate(GuiPoint displacement);

    bool has_copy() const { return copied_; }

private:
    struct SelectedTexts {
        std::size_t members = 0;
        std::size_t drawn = 0;
    };

    SelectedTexts selected_texts() const;
    void import_named(const std::string& name);
    ExchangeOutline outline_of_current();
    /// Writes the text form of what is current into `heap`.
    bool export_current(HeapId heap);
    /// Brings in the text form in `heap`, moved by `displacement` or else placed by the person.
    void bring_in(HeapId heap, std::optional<GuiPoint> displacement);
    /// The person places the outline of what is pasted; nothing when they give up.
    std::optional<GuiPoint> place(const ImportBlock& block);
    void show_imported(const ImportBlock& block);
    /// What an importer added or changed through the database is shown.
    void apply(const ImportBlock& block);

    Runtime& runtime_;
    Clients& clients_;
    Siblings& siblings_;
    Document& document_;
    Messaging& messaging_;
    Selection& selection_;
    ScreensetView& view_;
    ScopedHeap clip_{runtime_.heaps};
    ScopedHeap windows_{runtime_.heaps};
    bool copied_ = false;
    /// How far the copied object's top lies above its base line.
    std::int16_t copied_offset_ = 0;
};

}  // namespace qv::painter
