/*
 * Reads and writes variable data as a count byte, that many handles, a number that is there only
 * when the count is not zero, and the items as all remaining bytes.
 */
#include "interfaces/variable_data.h"

namespace qv {

std::optional<VariableData> VariableData::parse(ConstBytes bytes) {
    ItemReader reader(bytes);
    const std::size_t count = reader.byte();
    // Checked before the reads because the reader pads missing bytes, which would turn a cut list
    // into blank handles.
    if (count * sizeof(RecordHandle) > reader.rest().size()) return std::nullopt;

    VariableData data;
    data.blobs.resize(count);
    for (RecordHandle& blob : data.blobs) blob = reader.read<RecordHandle>();
    if (count > 0) data.number = reader.read<BigEndian<std::uint16_t>>();
    data.items.assign(reader.rest().begin(), reader.rest().end());
    return data;
}

ByteBuffer VariableData::encode() const {
    ByteBuffer bytes{static_cast<std::uint8_t>(blobs.size())};
    for (const RecordHandle& blob : blobs) append_record(bytes, blob);
    if (!blobs.empty()) append_record(bytes, number);
    append(bytes, items);
    return bytes;
}

void VariableData::set_first_data_blob(RecordHandle blob) {
    // An empty list grows to two, since the first place belongs to the dialog.
    if (blobs.size() < 2) blobs.resize(2);
    blobs[1] = blob;
}

std::string ItemReader::text(std::size_t length, std::size_t limit) {
    if (length > limit || length > rest_.size()) {
        // Nothing sets this back to true, so one bad text makes every later `if_sound` empty.
        sound_ = false;
        return {};
    }
    std::string result(as_text(rest_.first(length)));
    rest_ = rest_.subspan(length);
    return result;
}

void append_counted_text(ByteBuffer& items, std::string_view text) {
    text = text.substr(0, UINT8_MAX);
    items.push_back(static_cast<std::uint8_t>(text.size()));
    append(items, as_bytes(text));
}

}  // namespace qv
