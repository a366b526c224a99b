/*
 * Serves the screenset's header record, its texts and the numbers given to object files. `call`
 * refuses function codes outside the known range first, since the arithmetic on them further down
 * relies on it. Taking and returning a number need no record, so they are done before the caller's
 * bytes are viewed.
 */
#include "database/entries/header_entry.h"

#include "database/entries/deliver.h"
#include "interfaces/db_functions.h"

namespace qv::database {

DbOutcome HeaderEntry::call(DbControlBlock& block, Bytes record) {
    using Function = DbHeadFunction;
    const auto function = block.function_as<Function>();
    if (function < Function::write || function > Function::return_number) return DbFailure{DbError::bad_function};
    if (function == Function::take_number) return deliver(header_.take_number(), block.record_key);
    if (function == Function::return_number) return header_.return_number(static_cast<std::uint16_t>(block.record_key));

    auto* header = view_as<DbHeadRecord>(record);
    auto* text = view_as<HeaderTextRecord>(record);
    if (!header || !text) return DbFailure{DbError::bad_count};
    if (function == Function::write) return header_.write(*header);
    if (function == Function::read) return read(*header);

    // Each text has two neighbouring codes, one to write and one to read. Offsets 0 and 1 give
    // text 0, and offsets 2 and 3 give text 1; the next line tells the two apart.
    const auto which = static_cast<HeaderText>((number_of(function) - number_of(Function::write_error_file)) / 2);
    if (function == function_to_write(which)) return header_.write_text(which, text->text.first(text->length));
    return read_text(which, block, *text);
}

DbOutcome HeaderEntry::read(DbHeadRecord& record) {
    const auto image = header_.load();
    if (image) record = image->record();
    return outcome_of(image);
}

DbOutcome HeaderEntry::read_text(HeaderText which, DbControlBlock& block, HeaderTextRecord& record) {
    const auto image = header_.load();
    if (!image) return image.error();

    const auto& text = image->text(which);
    if (!text) {
        // An absent text is marked in the block and by a length of 0, besides the failure itself.
        block.section_absent = 1;
        record.length = 0;
        return DbFailure{DbError::header_text_absent};
    }
    record = {static_cast<std::uint8_t>(text->size()), *text};
    return Done{};
}

}  // namespace qv::database
