#include "database/dialog/batch.h"

#include <functional>

#include "database/dialog/event_line.h"

namespace qv::dialog {

Verdict Batch::add_line(DbPdaRecord& line, std::uint8_t state) {
    if (line.is_event()) {
        check_event_line(line, state == 0);
        remove_event(line.event_name.view());
        line_size_ = 0;
    }
    if (!line.is_statement()) {
        lines_.push_back(line);
        return {};
    }

    line.store_flag = 0;
    const CheckedStatement checked =
        check_statement_line(line, names_, {names_.window_name(owner_), line_size_, remembered_window_});
    if (checked.well_formed) lines_.push_back(line);
    if (checked.verdict) {
        line_size_ += checked.statement.line_size();
        remembered_window_ = checked.remembered_window;
    }
    // The rebuild drops surplus operands.
    return checked.verdict.error == DbError::too_many_operands ? Verdict{} : checked.verdict;
}

void Batch::remove_event(std::string_view name) {
    const auto event = find_event_line(name);
    if (event == lines_.end()) return;

    const auto next_event = std::find_if(event + 1, lines_.end(), std::mem_fn(&DbPdaRecord::is_event));
    next_to_read_ = static_cast<std::size_t>(event - lines_.begin());
    lines_.erase(event, next_event);
}

DbError Batch::read_event(DbPdaRecord& line) {
    if (!line.is_statement()) {
        const auto event = find_event_line(line.event_name.view());
        if (event == lines_.end()) return DbError::unknown_event;
        next_to_read_ = static_cast<std::size_t>(event - lines_.begin()) + 1;
    }

    while (next_to_read_ < lines_.size() && lines_[next_to_read_].is_comment()) ++next_to_read_;
    if (next_to_read_ >= lines_.size() || lines_[next_to_read_].is_event()) return DbError::end_of_dialog;
    line = lines_[next_to_read_++];
    return DbError::none;
}

std::vector<DbPdaRecord>::iterator Batch::find_event_line(std::string_view name) {
    return std::ranges::find_if(lines_,
                                [&](const DbPdaRecord& line) { return line.is_event() && line.event_name == name; });
}

}  // namespace qv::dialog
