// Reads and changes what the property dialogs show of a window or dialog box, and turns one into the other.
#pragma once

#include "formeditor/selection/selector.h"
#include "formeditor/windows/window_builder.h"

namespace qv::formeditor {

/// The owner's name, or "DESKTOP", into the kind area, and its real window into `parent`.
void answer_owner(const WindowRecords& windows, const StoredObject& object, FemParmBlock& block);

class WindowAttributes {
public:
    WindowAttributes(Surface& surface, WindowBuilder& builder, Selector& selector)
        : surface_(surface), builder_(builder), selector_(selector) {}

    /// `object_class` is that of a window or of a dialog box, and says which record the caller passes.
    FemStatus get(ObjectClass object_class, const Call& call);
    FemStatus apply(ObjectClass object_class, const Call& call);

    FemStatus convert_to(ObjectClass object_class, const Call& call);

private:
    Outcome<StoredObject> named_in(const FemParmBlock& block, ObjectClass object_class) const;
    FemStatus take_owner(StoredObject& window, const FsiName& owner_name);
    void keep_place(const StoredObject& before, StoredObject& window) const;
    FemStatus store(const StoredObject& window, const WindowArea& area);
    FemStatus show_changes(const StoredObject& before, const StoredObject& window, FemParmBlock& block);
    FemStatus rebuild(const StoredObject& window, FemParmBlock& block);

    Surface& surface_;
    WindowBuilder& builder_;
    Selector& selector_;
};

}  // namespace qv::formeditor
