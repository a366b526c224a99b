/*
 * Moves a blob's bytes in either direction through a heap whose id goes in the block's `index`,
 * with the byte count in `result_count`.
 */
#include "database/client/blob_client.h"

namespace qv {

using namespace database;

DbResult<ByteBuffer> BlobClient::read(StoreHandle blob) {
    const TransferHeap heap(database_);
    auto block = request(DbVdFunction::read, blob);
    block.index = heap.id();
    database_->blobs(block);
    return answer(block, heap.items(block.result_count));
}

DbResult<StoreHandle> BlobClient::write(StoreHandle blob, ConstBytes data) {
    // Refused before the size is narrowed to 16 bits for the block.
    if (data.size() > fsi_data_limit) return DbFailure{DbError::bad_count};
    const TransferHeap heap(database_, data);
    auto block = request(DbVdFunction::write, blob);
    block.index = heap.id();
    block.result_count = static_cast<std::uint16_t>(data.size());
    database_->blobs(block);
    return answer_key(block);
}

}  // namespace qv
