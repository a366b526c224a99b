// The screenset's colours, through `db-color`. A colour that nothing uses may be dropped by the next call.
#pragma once

#include "database/client/db_call.h"

namespace qv {

class ColorClient {
public:
    explicit ColorClient(Loadable<Database>& database) : database_(database) {}

    /// Adds the colour, or replaces the one of its name, and returns it with its index and use count.
    DbResult<StoredColor> add(const DbColorRecord& record, std::string_view name);
    /// `FsiStatus::no_color` when there is no such colour.
    DbResult<StoredColor> read(std::uint32_t index);
    /// The colour of that name; `FsiStatus::no_color` when there is none.
    DbResult<StoredColor> find(std::string_view name);
    DbOutcome remove(std::uint32_t index);
    DbOutcome add_use(std::uint32_t index);
    DbOutcome drop_use(std::uint32_t index);

private:
    DbResult<StoredColor> call(DbColorFunction function, DbColorRecord record, std::string_view name = {});

    Loadable<Database>& database_;
};

}  // namespace qv
