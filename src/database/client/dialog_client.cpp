/*
 * Reads, checks and replaces the dialog of a screenset, window or control, one line per call to
 * the database. Reading and replacing are sequences: a table is opened, the same block is passed
 * along for each line, and the table is then released, or built and stored. Two private `call`
 * overloads serve them all: one makes a new block for an owner, the other carries on with a block
 * that the caller holds.
 */
#include "database/client/dialog_client.h"

#include "database/dialog/table_build.h"
#include "database/dialog/table_storage.h"

namespace qv {

using namespace database;

DbResult<std::vector<DbPdaRecord>> DialogClient::lines(const DialogOwner& owner) {
    std::vector<DbPdaRecord> lines;
    DbControlBlock block = call(DbPdaFunction::open_for_reading, owner);
    // An owner without dialog gives an empty list, not a failure.
    if (dialog::means_no_dialog(block.error_code)) return lines;

    // Only an event line sets the code. When it comes back as a comment, its statements must not join another event.
    bool event_is_lost = false;
    // Each round starts from a blank line. After an event that is a comment, the statements that
    // follow become comments too, until a line with another event code that is not a comment.
    for (DbPdaRecord line; block.error_code == DbError::none; line = {}) {
        if (call(DbPdaFunction::get_next_dialog_line, block, line) != DbError::none) break;
        if (line.event_code != DialogEventCode{}) event_is_lost = line.is_comment();
        if (event_is_lost) dialog::comment_out_line(line);
        lines.push_back(line);
    }
    // The release uses a block of its own, so `block` still holds the code that ended the loop.
    // `end_of_dialog` is the one code that means every line was read.
    call(DbPdaFunction::release_table, owner);
    if (block.error_code != DbError::end_of_dialog) return DbFailure::of(block);
    return lines;
}

// Parses one line without storing it; a comment passes without a call.
DbOutcome DialogClient::check(const DialogOwner& owner, DbPdaRecord line) {
    if (line.is_comment()) return Done{};
    DbControlBlock block = request(DbPdaFunction::parse_dialog_line, owner.window, owner.control, {});
    block.dialog_level = owner.level;
    block.dialog_state = dialog::DialogTable::state_of_new_dialog;
    const DbError error = call(DbPdaFunction::parse_dialog_line, block, line);
    // An event line that names no event begins a procedure, which is stored as such.
    if (error == DbError::none || (line.is_event() && error == DbError::unknown_event)) return Done{};
    return DbFailure::of(block);
}

// Nothing is stored until every line has been added. A refused line is reported with its index and
// the number of the operand at fault, while a failure to open or to build concerns no single line.
Result<Done, DialogRefusal> DialogClient::replace(const DialogOwner& owner, std::span<const DbPdaRecord> lines) {
    DbControlBlock block = call(DbPdaFunction::open_table_build, owner);
    if (block.error_code != DbError::none) return DialogRefusal{DbFailure::of(block)};

    DbPdaRecord line;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        line = lines[index];
        line.store_flag = 1;
        // Cleared before each line, because after a refusal it is read as the operand number,
        // where 0 means none.
        block.dialog_mode = 0;
        if (call(DbPdaFunction::add_line, block, line) == DbError::none) continue;

        call(DbPdaFunction::close_table_build, owner);
        const std::size_t operand = block.dialog_mode;
        // Operands count from 1, so 2 selects `operands[1]`. For 0 the first is taken merely to
        // keep the index valid, and the name below comes from the function instead.
        const PdaOperand& word = line.operands[std::max<std::size_t>(operand, 1) - 1];
        block.name = !line.is_statement() ? line.event_name.view()
                     : operand == 0       ? line.function_name.view()
                                          : word.text.view();
        return DialogRefusal{DbFailure::of(block), index, operand};
    }
    if (call(DbPdaFunction::build_and_store_table, block, line) != DbError::none) {
        return DialogRefusal{DbFailure::of(block)};
    }
    return Done{};
}

DbOutcome DialogClient::drop_dependencies(const DialogOwner& owner) {
    return answer(call(DbPdaFunction::drop_dialog_dependencies, owner));
}

DbOutcome DialogClient::drop_dependencies_of_controls(StoreHandle window) {
    return answer(call(DbPdaFunction::drop_control_dependencies, {DialogLevel::window, window}));
}

DbOutcome DialogClient::claim(const DialogOwner& owner, std::string_view editor) {
    // The editor's name travels as the block's name.
    return answer(call(DbPdaFunction::register_table, owner, editor));
}

void DialogClient::release(const DialogOwner& owner) {
    call(DbPdaFunction::release_registration, owner);
}

void DialogClient::rebuild_table() {
    // Opens a build and stores it with no lines between, for the screenset level and with state 0
    // instead of that of new dialog. Errors are not reported.
    for (const DbPdaFunction function : {DbPdaFunction::open_table_build, DbPdaFunction::build_and_store_table}) {
        DbControlBlock block = request(function);
        block.dialog_state = 0;
        block.dialog_level = DialogLevel::screenset;
        DbPdaRecord unused;
        call(function, block, unused);
    }
}

DbControlBlock DialogClient::call(DbPdaFunction function, const DialogOwner& owner, const DbName& name) {
    DbControlBlock block = request(function, owner.window, owner.control, name);
    block.dialog_level = owner.level;
    block.dialog_state = dialog::DialogTable::state_of_new_dialog;
    DbPdaRecord unused;
    call(function, block, unused);
    return block;
}

DbError DialogClient::call(DbPdaFunction function, DbControlBlock& block, DbPdaRecord& line) {
    // Set on every call, since one block passes through several functions in turn, such as opening
    // a build and then adding lines.
    block.function = number_of(function);
    database_->dialog(block, line, {});
    return block.error_code;
}

}  // namespace qv
