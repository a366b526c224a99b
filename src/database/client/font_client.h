// The screenset's font styles, through `db-font`. A style that nothing uses is dropped by the next save.
#pragma once

#include "database/client/db_call.h"

namespace qv {

class FontClient {
public:
    explicit FontClient(Loadable<Database>& database) : database_(database) {}

    /// Adds the style, or replaces the one of its name, and returns it with its index and use count.
    DbResult<StoredFont> add(const DbFontRecord& record, std::string_view face);
    DbOutcome remove(std::uint8_t index);
    DbOutcome add_use(std::uint8_t index);
    DbOutcome drop_use(std::uint8_t index);

    /// `FsiStatus::no_font` when there is no such style.
    DbResult<StoredFont> read(std::uint8_t index);
    DbResult<StoredFont> find(std::string_view style_name);
    DbResult<std::vector<StoredFont>> all();

private:
    DbResult<StoredFont> call(DbFontFunction function, DbFontRecord record, std::string_view face = {});

    Loadable<Database>& database_;
};

}  // namespace qv
