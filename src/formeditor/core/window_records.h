// The stored windows, dialog boxes and notebook pages: which real window each has, who owns it and where it lies.
#pragma once

#include "formeditor/core/call.h"
#include "formeditor/core/workspace.h"

namespace qv::formeditor {

/// In a record in place of a real window: it went with its owner's, which is to be built again.
inline constexpr std::uint32_t destroyed_with_owner = UINT32_MAX;

constexpr GuiHandle real_window(const StoredObject& object) {
    return object.block.window == destroyed_with_owner ? GuiHandle::none : GuiHandle{object.block.window.value()};
}

inline bool is_a(const StoredObject& object, ObjectClass object_class) {
    return object.block.object_class() == object_class;
}

/// Not for a dialog box, whose style has bits of its own.
inline WindowStyles styles_of(const StoredObject& window) {
    return WindowStyles::from_bits(window.block.style);
}

TagLetter tag_letter_of(const StoredObject& window);
WindowTag as_window_tag(const FemObjectTag& tag);

/// The size that the window has on the design surface.
GuiSize shown_size(const StoredObject& window);
GuiPoint stored_position(const StoredObject& window);
void set_stored_position(StoredObject& window, GuiPoint position);
FemObjectType object_type_of(const StoredObject& window);
/// A blank name would clash with the next one.
FsiName name_to_store(const FsiName& name);

class WindowRecords {
public:
    WindowRecords(StoreClient& store, GuiClient& gui, const Workspace& workspace)
        : store_(store), gui_(gui), workspace_(workspace) {}

    std::vector<StoredObject> all() const;
    Outcome<StoredObject> read(StoreHandle record) const;
    /// By the tag of the real window.
    Outcome<StoredObject> find(GuiHandle window) const;
    /// The window in `object`, or the one in `record` when that is none.
    Outcome<StoredObject> named_in(const FemParmBlock& block) const;
    Outcome<StoredObject> named(const FsiName& name) const;

    FemStatus update(const StoredObject& object);
    FemStatus set_real_window(StoreHandle record, std::uint32_t window);
    Outcome<VariableData> data(StoreHandle record) const;
    FemStatus put_data(StoreHandle record, const VariableData& data);

    /// Nothing for a top-level window, as which one that owns itself through others also counts.
    std::optional<StoredObject> owner_of(const StoredObject& object) const;
    bool is_owned_by(const StoredObject& object, StoreHandle ancestor) const;
    std::vector<StoredObject> dependants_of(StoreHandle record) const;

    /// The real window that the object's is made in.
    GuiHandle gui_parent_of(const StoredObject& object) const;
    /// The real window from which its stored position counts.
    GuiHandle origin_of(const StoredObject& object) const;

private:
    GuiHandle owners_window(const StoredObject& object) const;

    StoreClient& store_;
    GuiClient& gui_;
    const Workspace& workspace_;
};

}  // namespace qv::formeditor
