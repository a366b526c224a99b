// Windows, dialog boxes, message boxes and notebook pages, through `db-win`.
#pragma once

#include "database/client/db_call.h"

namespace qv {

class WindowClient {
public:
    explicit WindowClient(Loadable<Database>& database) : database_(database) {}

    DbResult<StoreHandle> add(const FsiObjectBlock& record, const DbName& name, StoreHandle parent = 0);
    DbOutcome update(StoreHandle window, const FsiObjectBlock& record, const DbName& name);
    DbOutcome remove(StoreHandle window);
    DbOutcome set_parent(StoreHandle window, StoreHandle parent);
    DbOutcome set_color(StoreHandle window, ColorRole role, std::uint32_t color);

    DbResult<StoredObject> read(StoreHandle window);
    /// `DbError::not_a_window` for the name of something else.
    DbResult<StoredObject> find(const DbName& name);
    /// 0 gives the first; `FsiStatus::no_object` after the last.
    DbResult<StoredObject> next(StoreHandle after = 0);
    /// In the order of their creation.
    DbResult<std::vector<StoredObject>> all();
    DbResult<StoreHandle> name_handle(StoreHandle window);

    /// These two cannot be made empty.
    DbOutcome put_title(StoreHandle window, std::string_view title);
    DbOutcome put_text_list(StoreHandle window, ConstBytes list);
    DbResult<ByteBuffer> text_list(StoreHandle window);
    DbOutcome put_data(StoreHandle window, ConstBytes data);
    DbResult<ByteBuffer> data(StoreHandle window);

    /// Makes the window the one whose controls a `ControlClient` reaches. Changes to them last once they are stored.
    DbOutcome select(StoreHandle window);
    DbOutcome store_controls();

private:
    DbResult<StoreHandle> call(DbControlBlock block, FsiObjectBlock record = {});
    DbResult<StoredObject> fetch(DbControlBlock block);
    DbOutcome put(DbWinFunction function, StoreHandle window, ConstBytes data);
    DbResult<ByteBuffer> get(DbWinFunction function, StoreHandle window);

    Loadable<Database>& database_;
};

}  // namespace qv
