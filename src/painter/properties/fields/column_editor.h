// The columns in which a list box shows the fields of a group. Edits count once they are committed.
#pragma once

#include "painter/properties/property_sheet.h"

namespace qv::painter {

class ColumnEditor {
public:
    using Columns = std::vector<ListColumnRecord>;

    explicit ColumnEditor(SheetTools& tools) : tools_(tools), screens_(tools.screens) {}

    /// With what the list box has.
    void start(std::string group, Columns columns);
    void list_groups();
    Verdict act(ListAction action);

    /// The one that the dialog names.
    Result<MasterField, Refusal> group();
    /// None when the dialog has since been turned to another group.
    Columns committed() const;
    bool changed() const { return changed_; }

private:
    Verdict open();
    void list_fields(const MasterField& group);
    Verdict store();
    void remove();
    void load();
    void show(std::size_t selected);
    std::size_t selected() const;

    SheetTools& tools_;
    Screens& screens_;
    std::string committed_group_;
    Columns committed_;
    Columns working_;
    std::vector<MasterField> fields_;
    bool changed_ = false;
};

}  // namespace qv::painter
