/*
 * Reads the block of blob handles and replaces one handle at a time. Absent data reads as a
 * default block, so the first write needs no separate setup.
 */
#include "database/header/screenset_data_block.h"

namespace qv::database {

DbResult<ScreensetDataBlock> read_screenset_data(StoreClient& store) {
    const auto data = store.screenset_data();
    if (data.error() == FsiStatus::no_data) return ScreensetDataBlock{};
    if (!data) return DbFailure::of(data.error());
    return load_padded<ScreensetDataBlock>(*data);
}

DbOutcome write_screenset_blob(StoreClient& store, ScreensetBlob which, ConstBytes contents) {
    const auto stored = read_screenset_data(store);
    if (!stored) return stored.error();

    // A save carries only as many blobs along as the count says.
    ScreensetDataBlock block{
        .dialog = stored->dialog, .header = stored->header, .object_id_list = stored->object_id_list};
    // The blob is written first, since its returned handle must go into the block. The other two
    // handles keep their stored values.
    const auto handle = store.write_blob(block.*which, contents);
    if (!handle) return DbFailure::of(handle.error());
    block.*which = *handle;
    return outcome_of(store.put_screenset_data(bytes_of(block)));
}

}  // namespace qv::database
