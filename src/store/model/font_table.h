// The font styles of the screenset. A named style is known by its name, an unnamed one by what it looks like.
#pragma once

#include "interfaces/db_font_record.h"
#include "store/model/shared_table.h"

namespace qv::store {

struct StoredFontEntry {
    BigEndian<std::uint32_t> use_count;
    std::uint8_t index = 0;
    std::uint8_t text_length = 0;
    BigEndian<std::uint16_t> point_size;
    BigEndian<std::uint32_t> attributes;
    BigEndian<std::uint32_t> text_offset;
    Text<16> style_name;
    std::uint8_t platform = 0;
    BigEndian<std::uint32_t> platform_value;
    Reserved<1> unused;  ///< Absent from the first version of the image.
};
static_assert(sizeof(StoredFontEntry) == 38 && offsetof(StoredFontEntry, style_name) == 16);

class FontTable : public SharedTable<StoredFontEntry> {
public:
    void load(ConstBytes image);
    ByteBuffer image() const;

    /// The index of the style that `wanted` names or describes, or 0.
    unsigned find(const DbFontRecord& wanted, ConstBytes face) { return search(wanted, face, true); }
    /// Adds the style, redefines the one of its name or finds its unnamed like, and returns the index. A request
    /// without a name that gives the index of a style with the same font takes the name off that style: the objects
    /// that use it keep their font, and the name is free for another.
    unsigned add(const DbFontRecord& wanted, ConstBytes face);
    void remove(unsigned index);

private:
    unsigned search(const DbFontRecord& wanted, ConstBytes face, bool named_styles_match);
    bool is_style_of(unsigned index, const DbFontRecord& wanted, ConstBytes face);
    unsigned first_free();
};

}  // namespace qv::store
