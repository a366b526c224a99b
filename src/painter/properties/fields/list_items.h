// The items that a list box or a selection box starts with, on their way between the form editor and the dialog.
#pragma once

#include "interfaces/painter/data/control_properties.h"
#include "painter/properties/property_sheet.h"

namespace qv::painter {

class ListItems {
public:
    explicit ListItems(SheetTools& tools) : tools_(tools), address_(tools.runtime.addresses, memory_) {}

    /// For the form editor's get and apply.
    FemItemBuffer& record() { return record_; }

    void show() { tools_.gui.controls.set_field_text(tools_.screens[pnt::item_editor], text()); }

    /// The items stay as they are when the dialog has no editor for them.
    void take() {
        const auto typed = tools_.gui.controls.field_text(tools_.screens[pnt::item_editor]);
        if (!typed) return;
        const std::size_t length = std::min(typed->find_last_not_of('\n') + 1, pnt::longest_items);
        std::copy_n(typed->begin(), length, memory_.begin());
        record_.has_items = 1;
        record_.length = static_cast<std::uint16_t>(length);
    }

    void drop() { record_.has_items = 0; }

private:
    std::string_view text() const { return as_text(memory_).substr(0, record_.has_items ? record_.length.value() : 0); }

    SheetTools& tools_;
    ByteBuffer memory_ = ByteBuffer(UINT16_MAX);
    ScopedAddress address_;
    FemItemBuffer record_{.items = address_.get()};
};

}  // namespace qv::painter
