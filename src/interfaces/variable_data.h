// The variable data that the store keeps for a window or control: a counted list of blobs, a number, and the items of
// its kind (see stored_items.h). A save keeps only the blobs that this list names.
#pragma once

#include <string>

#include "interfaces/record_handle.h"

namespace qv {

struct VariableData {
    /// The first is the object's dialog. The second is the item list of a list or selection box, the text index of a
    /// dialog box, or the first piece of an embedded object's data. Only a list column has none at all.
    std::vector<RecordHandle> blobs = std::vector<RecordHandle>(1);
    BigEndian<std::uint16_t> number;  ///< Goes with the dialog.
    ByteBuffer items;

    /// Nothing when the list of blobs is longer than the data. An absent tail reads as zeros.
    static std::optional<VariableData> parse(ConstBytes bytes);
    ByteBuffer encode() const;

    RecordHandle first_data_blob() const { return blobs.size() > 1 ? blobs[1] : RecordHandle{}; }
    void set_first_data_blob(RecordHandle blob);
};

/// Takes items apart from the front. Numbers that are absent read as 0, but a text that is not all there, or is longer
/// than its field, spoils the whole.
class ItemReader {
public:
    explicit ItemReader(ConstBytes items) : rest_(items) {}

    template <Record T>
    T read() {
        const T value = load_padded<T>(rest_);
        rest_ = slice(rest_, sizeof(T));
        return value;
    }
    std::uint8_t byte() { return read<std::uint8_t>(); }
    std::string text(std::size_t length, std::size_t limit);
    /// A text behind its length byte.
    std::string counted_text(std::size_t limit) { return text(byte(), limit); }

    ConstBytes rest() const { return rest_; }
    bool sound() const { return sound_; }

    template <typename T>
    std::optional<T> if_sound(T value) const {
        return sound_ ? std::optional<T>(std::move(value)) : std::nullopt;
    }

private:
    ConstBytes rest_;
    bool sound_ = true;
};

/// Appends a length byte and at most 255 characters.
void append_counted_text(ByteBuffer& items, std::string_view text);

}  // namespace qv
