// Fills the list of an image's objects from the store: each window followed by its controls.
#pragma once

#include "database/image/control_records.h"
#include "database/image/field_table.h"
#include "database/image/window_records.h"

namespace qv::database {

class ObjectTable {
public:
    ObjectTable(StoreClient& store, const FieldTable& fields, NamesPart& names, ImageLimits& limits)
        : store_(store), fields_(fields), names_(names), windows_(store, limits, objects_.area()) {}

    DbOutcome build();
    /// Tells each menu item which procedure of the dialog is its own. The index must be complete.
    DbOutcome link_menus(const NameIndex& index);

    ImageObjectList& objects() { return objects_; }

private:
    /// A control group has no entry. It lends its field to its list box, and makes that the parent of its columns.
    struct OpenGroup {
        StoreHandle slot = 0;
        StoreHandle field = 0;
        std::uint16_t list_box = 0;
    };

    DbOutcome add_object(const StoredObject& object, std::span<const StoredControl> controls);
    DbOutcome add_controls(StoreHandle window, std::span<const StoredControl> controls);
    DbOutcome add_control(StoreHandle window, const StoredControl& control, const ControlImageKind& kind,
                          OpenGroup& group);
    DbResult<std::uint16_t> add(ImageObject object, const DbName& name, StoreHandle window, StoreHandle slot = 0);
    DbResult<std::uint16_t> bound_field(StoreHandle field_name, const StoredControl& control,
                                        const ControlImageKind& kind);
    void close_ring(std::uint16_t window);
    void note_length(std::uint16_t number);
    void link_pages(std::uint16_t notebook);

    StoreClient& store_;
    const FieldTable& fields_;
    NamesPart& names_;
    ImageObjectList objects_;
    WindowRecords windows_;
};

}  // namespace qv::database
