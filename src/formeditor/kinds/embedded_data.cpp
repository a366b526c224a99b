/*
 * Splits an object's saved bytes over several blobs and joins them again. The control's first blob
 * entry belongs to its dialog, so writing starts behind it and reading skips it; the order of the
 * handles is the order of the bytes.
 */
#include "formeditor/kinds/embedded_data.h"

namespace qv::formeditor {
namespace {

constexpr std::size_t piece_size = 64000;
/// What the other readers of a control's variable data have room for.
constexpr std::size_t longest_control_data = 511;

}  // namespace

FemStatus store_embedded_data(StoreClient& store, Control& control, ConstBytes bytes) {
    // Work goes on in a copy, so a failure leaves the control's old list and length in place.
    VariableData data = control.data;
    data.blobs.resize(1);
    // Rounds up: 130000 bytes make 3 pieces, of 64000, 64000 and 2000. Empty input makes none and
    // leaves just the dialog's entry.
    const std::size_t pieces = (bytes.size() + piece_size - 1) / piece_size;
    // Checked before the first write, with room counted for handles that are not yet in the list.
    if (data.encode().size() + pieces * sizeof(RecordHandle) > longest_control_data) return FemStatus::no_memory;

    for (std::size_t offset = 0; offset < bytes.size(); offset += piece_size) {
        const auto piece = store.write_blob(0, slice(bytes, offset, piece_size));
        if (!piece) return FemStatus::no_memory;
        data.blobs.emplace_back(*piece);
    }
    control.data = data;
    control.record.saved_data_length = static_cast<std::uint32_t>(bytes.size());
    return FemStatus::ok;
}

Outcome<ByteBuffer> embedded_data(StoreClient& store, const Control& control) {
    ByteBuffer bytes;
    for (const RecordHandle& handle : slice(std::span(control.data.blobs), 1)) {
        const auto piece = store.blob(handle);
        if (!piece) return FemStatus::damaged;
        append(bytes, *piece);
    }
    return bytes;
}

}  // namespace qv::formeditor
