// The texts of a window's menus, which only `qvactbar` can reach.
#pragma once

#include "interfaces/actbar_call_block.h"
#include "interfaces/db_failure.h"
#include "runtime/program_table.h"

namespace qv::database {

struct NumberedText {
    std::uint16_t number = 0;
    std::string text;
};

class MenuTexts {
public:
    MenuTexts(ProgramTable& programs, StoreHandle window) : programs_(programs), block_{.window = window} {}

    DbResult<std::vector<NumberedText>> all();
    /// Returns the number after the last, which is 0 when they are used up.
    DbResult<std::uint16_t> renumber(std::uint16_t first) { return call(ActbarFunction::renumber_texts, first); }
    DbResult<std::uint16_t> count_unnumbered() { return call(ActbarFunction::count_unnumbered); }
    DbOutcome number_next(std::uint16_t number) { return outcome_of(call(ActbarFunction::number_next_text, number)); }

private:
    DbResult<std::uint16_t> call(ActbarFunction function, std::uint16_t number = 0);

    ProgramTable& programs_;
    ActbarCallBlock block_;
    Text<1024> text_;
};

}  // namespace qv::database
