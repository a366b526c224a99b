/*
 * Collects the numbered menu texts by calling the action bar program for the next one until its
 * block reports the end.
 */
#include "database/generators/menu_texts.h"

namespace qv::database {

DbResult<std::vector<NumberedText>> MenuTexts::all() {
    std::vector<NumberedText> texts;
    for (;;) {
        const auto number = call(ActbarFunction::next_text);
        if (!number) return number.error();
        // Tested before the text is taken, so the call that reports the end adds nothing.
        if (block_.at_end != 0) return texts;
        // The text is copied because the next call is given the same buffer again.
        texts.push_back({*number, std::string(text_.first(block_.text_length))});
    }
}

DbResult<std::uint16_t> MenuTexts::call(ActbarFunction function, std::uint16_t number) {
    block_.function = function;
    block_.number = number;
    if (programs_.call(action_bar_program, {bytes_of(block_), bytes_of(text_)}) != CallOutcome::called) {
        return DbFailure{DbError::program_not_reached};
    }
    return block_.number.value();
}

}  // namespace qv::database
