// The rescue of a damaged screenset on its way out: what the export changes so that the import takes the text back,
// each change listed for the person.
#pragma once

#include <map>
#include <set>

#include "database/database.h"
#include "database/dialog/dialog_owner.h"
#include "interfaces/action_bar_data.h"
#include "interfaces/db_pda_record.h"
#include "store/store_client.h"
#include "tools/exchange/text_export.h"

namespace qv::tools {

class ExportRescue {
public:
    ExportRescue(Loadable<Database>& database, std::vector<ExportChange>& changes)
        : database_(database), changes_(changes) {}

    /// Looks at every window before any is written: a dialog may refer to a control or a menu item of a window that
    /// comes after it, and the import refuses a reference to one that the text leaves out.
    void survey(const std::vector<StoredObject>& windows);
    /// The value, or what the import takes in its place when it is out of the range that the import reads; `kind`
    /// says so with `what` for its first inserts, which name the value.
    std::int64_t within(ExportChange::Kind kind, std::vector<std::string> what, std::int64_t value, std::int64_t lowest,
                        std::int64_t highest, std::int64_t otherwise);
    /// The name, or a usable one in its place when a dialog could not refer to it.
    std::string usable(std::string name);
    /// A line that the screenset would refuse is kept as a comment, and so are the statements of a refused event;
    /// unless it refers to a damaged name that is renamed, as the references to it are. So is a line that refers to
    /// a control or a menu item that the text leaves out. `whose` names the owner.
    void keep_usable_lines(const dialog::DialogOwner& owner, std::vector<DbPdaRecord>& lines, const std::string& whose);
    /// Gives each named menu item of the window the name by which the window's dialog knows it. An item whose name
    /// has no record of its own, or repeats an earlier item's, takes the name of a record that no item claims; one
    /// that finds none keeps its name, made unique among the window's items. `stored_name` is the window's.
    void settle_menu_names(const std::string& stored_name, std::vector<MenuItem>& items, const std::string& whose);
    /// A name for a window that has none, which no other name of the screenset takes; said so.
    std::string name_for_unnamed_window() { return name_for_unnamed("WINDOW", ExportChange::unnamed_window); }
    /// The same for a field or group of the data block.
    std::string name_for_unnamed_field() { return name_for_unnamed("FIELD", ExportChange::unnamed_field); }
    /// A record that cannot be read is left out, and said so.
    void leave_out(ExportChange::Kind kind, std::string whose, std::string what);
    /// The dialog lines of the text again, with the names that were renamed on the way renamed in them too.
    std::string rename_in_dialog(std::string text) const;

private:
    std::string name_for_unnamed(const std::string& stem, ExportChange::Kind kind);
    bool taken(const std::string& name);
    std::vector<std::string> menu_item_records(const std::string& stored_name);
    /// The name that each item is written with, in the order of the items; empty for an item without one.
    std::vector<std::string> settled_names(const std::string& stored_name, const std::vector<MenuItem>& items);
    bool refers_to_renamed(const DbPdaRecord& line);
    bool refers_to_left_out(const dialog::DialogOwner& owner, const DbPdaRecord& line);
    /// In upper case; empty for the screenset.
    std::string own_window_name(const dialog::DialogOwner& owner);
    void change(ExportChange::Kind kind, std::vector<std::string> inserts) {
        changes_.push_back({kind, std::move(inserts)});
    }

    Loadable<Database>& database_;
    std::vector<ExportChange>& changes_;
    std::map<std::string, std::string> renamed_;  ///< By the name as it is stored.
    std::set<std::string> given_;                 ///< To windows that had no name.
    // In upper case, as the dialog parser compares them.
    std::set<std::string> left_out_controls_;
    std::map<std::string, std::set<std::string>> written_menu_items_;  ///< By the stored name of their window.
};

}  // namespace qv::tools
