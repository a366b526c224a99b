// The dialog of the screenset, a window or a control, through `db-pda`. database/dialog/line_text.h turns its lines
// into text and back.
#pragma once

#include "database/client/db_call.h"
#include "database/dialog/dialog_owner.h"

namespace qv {

using dialog::DialogOwner;

/// Why a dialog was not stored.
struct DialogRefusal {
    DbFailure failure;
    std::optional<std::size_t> line;  ///< Its index, when a line is at fault.
    std::size_t operand = 0;          ///< From 1; 0 for the line as a whole.
};

class DialogClient {
public:
    explicit DialogClient(Loadable<Database>& database) : database_(database) {}

    /// Ready to be stored again; empty when the owner has no dialog.
    DbResult<std::vector<DbPdaRecord>> lines(const DialogOwner& owner);
    /// Whether the line could be stored in the owner's dialog as the screenset stands; nothing is stored.
    DbOutcome check(const DialogOwner& owner, DbPdaRecord line);
    /// Stores all of the lines or, when one is refused, leaves the dialog as it was.
    Result<Done, DialogRefusal> replace(const DialogOwner& owner, std::span<const DbPdaRecord> lines);

    /// Before the owner is deleted, so that no name is left with a dependency on it.
    DbOutcome drop_dependencies(const DialogOwner& owner);
    DbOutcome drop_dependencies_of_controls(StoreHandle window);

    /// While an editor has claimed a dialog nobody can replace it, not even that editor.
    DbOutcome claim(const DialogOwner& owner, std::string_view editor);
    void release(const DialogOwner& owner);

    /// Builds and stores the screenset's dialog table afresh from what it holds now.
    void rebuild_table();

private:
    DbControlBlock call(DbPdaFunction function, const DialogOwner& owner, const DbName& name = {});
    DbError call(DbPdaFunction function, DbControlBlock& block, DbPdaRecord& line);

    Loadable<Database>& database_;
};

}  // namespace qv
