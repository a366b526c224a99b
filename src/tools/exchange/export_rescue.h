// The rescue of a damaged screenset on its way out: what the export changes so that the import takes the text back,
// each change listed for the person.
#pragma once

#include <map>

#include "database/database.h"
#include "database/dialog/dialog_owner.h"
#include "interfaces/action_bar_data.h"
#include "interfaces/db_pda_record.h"
#include "tools/exchange/text_export.h"

namespace qv::tools {

class ExportRescue {
public:
    ExportRescue(Loadable<Database>& database, std::vector<ExportChange>& changes)
        : database_(database), changes_(changes) {}

    /// The value, or what the import takes in its place when it is out of the range that the import reads.
    std::int64_t within(std::string_view what, std::int64_t value, std::int64_t lowest, std::int64_t highest,
                        std::int64_t otherwise);
    /// The name, or a usable one in its place when a dialog could not refer to it.
    std::string usable(std::string name);
    /// A line that the screenset would refuse is kept as a comment, and so are the statements of a refused event;
    /// unless it refers to a damaged name that is renamed, as the references to it are. `whose` names the owner.
    void keep_usable_lines(const dialog::DialogOwner& owner, std::vector<DbPdaRecord>& lines, const std::string& whose);
    /// Gives each named menu item of the window the name by which the window's dialog knows it. An item whose name
    /// has no record of its own, or repeats an earlier item's, takes the name of a record that no item claims; one
    /// that finds none keeps its name, made unique among the window's items. `stored_name` is the window's.
    void settle_menu_names(const std::string& stored_name, std::vector<MenuItem>& items, const std::string& whose);
    /// A record that cannot be read is left out, and said so.
    void leave_out(ExportChange::Kind kind, std::string whose, std::string what);
    /// The dialog lines of the text again, with the names that were renamed on the way renamed in them too.
    std::string rename_in_dialog(std::string text) const;

private:
    bool taken(const std::string& name);
    std::vector<std::string> menu_item_records(const std::string& stored_name);
    bool refers_to_renamed(const DbPdaRecord& line);
    void change(ExportChange::Kind kind, std::vector<std::string> inserts) {
        changes_.push_back({kind, std::move(inserts)});
    }

    Loadable<Database>& database_;
    std::vector<ExportChange>& changes_;
    std::map<std::string, std::string> renamed_;  ///< By the name as it is stored.
};

}  // namespace qv::tools
