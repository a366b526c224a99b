/*
 * Converts the object numbers and names to and from a blob: 16 unused bytes, then the entries,
 * then one unused byte. An entry is a number, a name length and the name without a terminator, so
 * "ABC" takes seven bytes.
 */
#include "database/header/object_id_list.h"

#include "database/header/screenset_data_block.h"

namespace qv::database {
namespace {

constexpr std::size_t unused_before_entries = 16;
constexpr std::size_t unused_after_entries = 1;

struct EntryHead {
    BigEndian<std::uint16_t> number;
    BigEndian<std::uint16_t> name_length;
};

}  // namespace

std::optional<ByteBuffer> encode_object_ids(std::span<const ObjectId> ids) {
    ByteBuffer list(unused_before_entries);
    for (const ObjectId& id : ids) {
        append_record(list, EntryHead{id.number, static_cast<std::uint16_t>(id.name.size())});
        append(list, as_bytes(id.name));
    }
    list.resize(list.size() + unused_after_entries);
    // The limit applies to the whole list, unused bytes included.
    if (list.size() > fsi_data_limit) return std::nullopt;
    return list;
}

std::optional<std::vector<ObjectId>> read_object_ids(StoreClient& store) {
    const auto data = read_screenset_data(store);
    // A handle of 0 means that no list was stored.
    if (!data || data->object_id_list == 0) return std::nullopt;
    const auto list = store.blob(data->object_id_list);
    if (!list) return std::nullopt;

    std::vector<ObjectId> ids;
    ConstBytes rest = slice(ConstBytes(*list), unused_before_entries);
    // The loop ends when the rest is too short for an entry head, as the single byte at the end
    // is.
    while (const auto head = load<EntryHead>(rest)) {
        ids.push_back({head->number, std::string(as_text(slice(rest, sizeof *head, head->name_length)))});
        rest = slice(rest, sizeof *head + head->name_length);
    }
    return ids;
}

}  // namespace qv::database
