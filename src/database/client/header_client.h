// The settings of the screenset as a whole, through `db-head`.
#pragma once

#include "database/client/db_call.h"

namespace qv {

class HeaderClient {
public:
    explicit HeaderClient(Loadable<Database>& database) : database_(database) {}

    DbResult<DbHeadRecord> read();
    DbOutcome write(DbHeadRecord record);

    /// Empty when the header has no such text.
    DbResult<std::string> text(HeaderText which);
    /// An empty text is removed.
    DbOutcome write_text(HeaderText which, std::string_view text);
    /// The record carries all of `value`; the header keeps only its first `length` characters.
    DbOutcome write_text(HeaderText which, std::string_view value, std::size_t length);

    /// The lowest free number, from 1 to 128, for the file of an embedded object.
    DbResult<std::uint32_t> take_number();
    DbOutcome return_number(std::uint32_t number);

private:
    Loadable<Database>& database_;
};

}  // namespace qv
