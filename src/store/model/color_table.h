// The colours of the screenset, each known by its name.
#pragma once

#include "interfaces/db_color_record.h"
#include "store/model/shared_table.h"

namespace qv::store {

struct StoredColorEntry {
    BigEndian<std::uint32_t> use_count;
    BigEndian<std::uint32_t> value;
    BigEndian<std::uint16_t> attributes;
    std::uint8_t index = 0;
    std::uint8_t text_length = 0;
    BigEndian<std::uint32_t> text_offset;
};
static_assert(sizeof(StoredColorEntry) == 16);

class ColorTable : public SharedTable<StoredColorEntry> {
public:
    void load(ConstBytes image);
    ByteBuffer image() const;

    /// The colour's index, or 0. Colours that nobody uses are freed on the way.
    unsigned find(ConstBytes name);
    /// Adds the colour or redefines the one of its name, and returns the index.
    unsigned add(const DbColorRecord& wanted, ConstBytes name);
    /// Drops one use, and says whether the entry is then free.
    bool release(unsigned index);

    /// Moves one use from the colour that `reference` names to `color`, and makes it name that.
    void replace(BigEndian<std::uint32_t>& reference, std::uint32_t color);
};

}  // namespace qv::store
