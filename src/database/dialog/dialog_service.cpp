#include "database/dialog/dialog_service.h"

#include "database/dialog/event_line.h"
#include "database/dialog/selected_window.h"

namespace qv::dialog {
namespace {

DbError report(DbControlBlock& block, Verdict verdict) {
    if (verdict.operand) block.dialog_mode = *verdict.operand;
    return verdict.error;
}

DbError describe_function(DbControlBlock& block, DbPdaRecord& line) {
    const Function* function = lookup_function(line);
    if (!function) return DbError::unknown_function;
    block.dialog_code = number_of(function->code);
    block.dialog_mode = static_cast<std::uint8_t>(function->operands.size());
    return DbError::none;
}

void describe_line(const DbPdaRecord& line, LineDescription& description) {
    constexpr std::size_t closing_zeros = 2;
    description.kind = line.is_comment() ? LineDescription::Kind::comment : LineDescription::Kind::none;
    if (!line.is_comment()) return;

    const std::string_view text = line.operands[0].view().substr(0, description.text.size() - closing_zeros);
    description.length = static_cast<std::uint16_t>(text.size());
    copy_padded(as_bytes(text), Bytes(description.text).first(text.size() + closing_zeros));
}

}  // namespace

DbOutcome DialogService::call(DbControlBlock& block, DbPdaRecord& line, Bytes description) {
    const DbError error = dispatch(block, line, description);
    line.option = PdaOption::none;
    if (error != DbError::none) return DbFailure{error};
    return Done{};
}

DbError DialogService::dispatch(DbControlBlock& block, DbPdaRecord& line, Bytes description) {
    using Code = DbPdaFunction;
    switch (block.function_as<Code>()) {
    case Code::parse_dialog_line: return parse_dialog_line(block, line);
    case Code::describe_function: return describe_function(block, line);
    case Code::check_event_line: return check_event_line(line, block.dialog_state == 0);
    case Code::event_text: return name_event(line, reader_ ? &reader_->table() : nullptr);
    case Code::add_line: return add_line(block, line);

    case Code::open_table_build: return open_table_build(block, line, false);
    case Code::open_for_append: return open_table_build(block, line, true);
    case Code::build_and_store_table:
    case Code::close_append: return build_and_store_table(block);
    case Code::close_table_build: build_.reset(); break;

    case Code::open_for_reading: return open_for_reading(block);
    case Code::open_for_rewrite: return open_for_rewrite(block);
    case Code::get_next_dialog_line: return get_next_dialog_line(line, description);
    case Code::release_table: reader_.reset(); break;
    case Code::get_procedure_names: return get_procedure_names(block);

    case Code::begin_batch: return begin_batch(block);
    case Code::end_batch: return end_batch(block, line);
    case Code::read_batch_event: return batch_ ? batch_->read_event(line) : DbError::no_table_open;
    case Code::remove_batch_event:
        if (batch_) batch_->remove_event(line.event_name.view());
        break;

    case Code::drop_dialog_dependencies: return drop_dialog_dependencies(DialogOwner::of(block));
    case Code::drop_control_dependencies: return drop_control_dependencies(block);

    case Code::register_table: return register_table(block);
    case Code::release_registration: registry_.remove(DialogOwner::of(block)); break;
    case Code::query_registration: return query_registration(block);

    default:
        if (std::ranges::count(idle_pda_functions, block.function.value()) == 0) return DbError::bad_function;
    }
    return DbError::none;
}

DbError DialogService::parse_dialog_line(DbControlBlock& block, DbPdaRecord& line) {
    if (!line.is_statement()) return check_event_line(line, block.dialog_state == 0);
    // A check within a build tells how the line would be added next, and changes nothing.
    if (build_) return report(block, check_statement_line(line, names_, build_->next_place()).verdict);

    const DialogOwner owner = DialogOwner::of(block);
    if (owner != checks_.owner) checks_ = {owner};
    const CheckedStatement checked = check_statement_line(
        line, names_, {.own_window = names_.window_name(owner), .remembered_window = checks_.remembered_window});
    if (checked.verdict) checks_.remembered_window = checked.remembered_window;
    return report(block, checked.verdict);
}

DbError DialogService::add_line(DbControlBlock& block, DbPdaRecord& line) {
    if (batch_) return report(block, batch_->add_line(line, block.dialog_state));
    if (line.store_flag == 0) return parse_dialog_line(block, line);
    return build_ ? report(block, build_->add_line(line, block.dialog_state)) : DbError::no_table_open;
}

DbError DialogService::open_table_build(DbControlBlock& block, DbPdaRecord& line, bool keep_lines) {
    const DialogOwner owner = DialogOwner::of(block);
    if (registry_.holder_of(owner)) return DbError::dialog_in_use;

    std::optional<TableBuilder> builder(std::in_place);
    if (const auto old_table = storage_.load(owner)) {
        block.dialog_state = old_table->state;
        line.event_count = static_cast<std::uint16_t>(old_table->events.size());
        builder = keep_lines ? TableBuilder::continuing(*old_table) : TableBuilder(old_table->carried);
    } else if (!means_no_dialog(old_table.error())) {
        return old_table.error();
    }
    if (!builder) return DbError::heap_not_read;

    build_.emplace(owner, names_, std::move(*builder));
    checks_ = {};
    return DbError::none;
}

DbError DialogService::build_and_store_table(const DbControlBlock& block) {
    if (!build_) return DbError::no_table_open;
    const DbError error = storage_.replace(build_->owner(), build_->table(block.dialog_state));
    build_.reset();
    return error;
}

DbError DialogService::open_for_reading(DbControlBlock& block) {
    reader_.reset();
    checks_ = {};
    auto table = storage_.load(DialogOwner::of(block));
    block.dialog_state = table ? table->state : DialogTable::state_of_new_dialog;
    if (table) reader_.emplace(std::move(*table), names_);
    return table.error();
}

DbError DialogService::open_for_rewrite(DbControlBlock& block) {
    const DialogOwner owner = DialogOwner::of(block);
    if (registry_.holder_of(owner)) return DbError::dialog_in_use;

    const DbError error = open_for_reading(block);
    if (reader_) storage_.drop_dependencies(owner, reader_->table().references);
    return error;
}

DbError DialogService::get_next_dialog_line(DbPdaRecord& line, Bytes description) {
    if (!reader_) return DbError::no_table_open;
    const DbError error = reader_->next(line);

    auto* described = view_as<LineDescription>(description);
    if (described && line.option == PdaOption::describe_comments) describe_line(line, *described);
    return error;
}

DbError DialogService::get_procedure_names(DbControlBlock& block) {
    block.dialog_level = DialogLevel::screenset;
    if (const DbError error = open_for_reading(block); error != DbError::none) return error;
    ByteBuffer names = reader_->table().procedure_names;
    reader_.reset();

    block.result_count = static_cast<std::uint16_t>(names.size());
    handed_out_.remove_if([&](const HandedOut& memory) { return addresses_.resolve(memory.address.get()).empty(); });
    if (!names.empty()) block.buffer_pointer = handed_out_.emplace_back(addresses_, std::move(names)).address.get();
    return DbError::none;
}

DbError DialogService::begin_batch(DbControlBlock& block) {
    if (block.dialog_level == DialogLevel::window) block.second_key = 0;
    if (const DbError error = query_registration(block); error != DbError::none) return error;
    const DialogOwner owner = DialogOwner::of(block);

    batch_.reset();
    if (const DbError error = open_for_reading(block); error != DbError::none) {
        if (means_no_dialog(error)) batch_.emplace(owner, names_, std::vector<DbPdaRecord>{});
        return error;
    }

    auto lines = read_for_rebuild(*reader_);
    if (lines) {
        storage_.drop_dependencies(owner, reader_->table().references);
        batch_.emplace(owner, names_, std::move(*lines));
    }
    reader_.reset();
    return lines.error();
}

DbError DialogService::end_batch(DbControlBlock& block, DbPdaRecord& line) {
    if (!batch_) return DbError::no_table_open;
    if (const DbError error = open_table_build(block, line, false); error != DbError::none) return error;

    build_->add_or_comment_out(batch_->lines(), block.dialog_state);
    batch_.reset();
    return build_and_store_table(block);
}

DbError DialogService::drop_dialog_dependencies(const DialogOwner& owner) {
    const auto table = storage_.load(owner);
    if (table) return storage_.drop_dependencies(owner, table->references);
    return means_no_dialog(table.error()) ? DbError::none : table.error();
}

DbError DialogService::drop_control_dependencies(DbControlBlock& block) {
    const StoreHandle window = block.record_key;
    const SelectedWindow selected(store_, window);
    if (selected.status() != FsiStatus::ok) return db_error(selected.status());

    block.record_key = 0;
    auto control = store_.next_control();
    for (; control; control = store_.next_control(control->slot)) {
        block.record_key = control->slot;
        block.dialog_level = DialogLevel::control;
        const DbError error = drop_dialog_dependencies({DialogLevel::control, window, control->slot});
        if (error != DbError::none) return error;
    }
    return control.error() == FsiStatus::end ? DbError::none : db_error(control.error());
}

DbError DialogService::query_registration(DbControlBlock& block) const {
    const std::string* holder = registry_.holder_of(DialogOwner::of(block));
    if (!holder) return DbError::none;
    block.name = *holder;
    return DbError::dialog_in_use;
}

DbError DialogService::register_table(DbControlBlock& block) {
    if (const DbError error = query_registration(block); error != DbError::none) return error;
    return registry_.add(DialogOwner::of(block), block.name.view()) ? DbError::none : DbError::dialog_in_use;
}

}  // namespace qv::dialog
