// Copy and paste of the current object, which travels in the screenset's text form through a heap that the painter
// keeps. It needs ten collaborators: four to call the exporter and the importer (the programs, the tool calls and
// block, and the notice that flushes the edits first), four for what is current and where it stands (the selection,
// the form editor, the back end for a window's frame, the heaps of the selection list), and the file state and the
// messages.
#pragma once

#include "interfaces/painter/exchange_blocks.h"
#include "painter/clients/clients.h"
#include "painter/clients/tool_calls.h"
#include "painter/core/document.h"
#include "painter/core/messaging.h"
#include "painter/core/selection.h"
#include "painter/core/siblings.h"
#include "painter/selection/selection_members.h"

namespace qv::painter {

class Transfers {
public:
    Transfers(Runtime& runtime, Clients& clients, Siblings& siblings, Document& document, Messaging& messaging,
              Selection& selection)
        : runtime_(runtime),
          clients_(clients),
          siblings_(siblings),
          document_(document),
          messaging_(messaging),
          selection_(selection) {}

    void copy();
    void paste();
    /// Copies what is current, moved by `displacement`, and selects the copy. What Copy took stays for Paste.
    void duplicate(GuiPoint displacement);

    bool has_copy() const { return copied_; }

private:
    /// None when a single object is current.
    SelectionMembers selected_members() const;
    bool texts_alone(const SelectionMembers& members) const;
    ExchangeOutline outline_of_current();
    /// Writes the text form of what is current into `heap`.
    bool export_current(HeapId heap);
    /// Brings in the text form in `heap`, moved by `displacement` or else placed by the person.
    void bring_in(HeapId heap, std::optional<GuiPoint> displacement);
    /// The person places the outline of what is pasted; nothing when they give up.
    std::optional<GuiPoint> place(const ImportBlock& block);
    void show_imported(const ImportBlock& block);
    void take_pasted(const EditorObject& pasted);

    Runtime& runtime_;
    Clients& clients_;
    Siblings& siblings_;
    Document& document_;
    Messaging& messaging_;
    Selection& selection_;
    ScopedHeap clip_{runtime_.heaps};
    ScopedHeap windows_{runtime_.heaps};
    bool copied_ = false;
    /// What the person saw of the copy where it was copied.
    FemGeometry copied_seen_{};
};

}  // namespace qv::painter
