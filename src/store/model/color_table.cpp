#include "store/model/color_table.h"

namespace qv::store {
namespace {

constexpr std::uint16_t image_version = 1;
constexpr unsigned first_color = 1;

}  // namespace

void ColorTable::load(ConstBytes image) {
    require(version_of(image) == image_version, FsiStatus::color_image);
    load_entries(image, sizeof(StoredColorEntry), first_color);
}

ByteBuffer ColorTable::image() const {
    return image_as(image_version);
}

unsigned ColorTable::find(ConstBytes name) {
    for (unsigned index = first_color; index <= last_index; ++index) {
        Entry& entry = (*this)[index];
        if (entry.use_count == 0) entry.index = 0;
        if (entry.in_use() && entry.has_text(name)) return index;
    }
    return 0;
}

unsigned ColorTable::add(const DbColorRecord& wanted, ConstBytes name) {
    const unsigned found = find(name);
    unsigned index = found;
    if (found == 0) {
        index = first_color;
        while (index <= last_index && (*this)[index].in_use()) ++index;
        require(index <= last_index, FsiStatus::color_add);
    }
    put({.use_count = found != 0 ? (*this)[found].use_count.value() : 0,
         .value = wanted.value,
         .attributes = wanted.attributes,
         .index = static_cast<std::uint8_t>(index)},
        name);
    return index;
}

bool ColorTable::release(unsigned index) {
    Entry& entry = (*this)[index];
    if (entry.use_count == 0) {
        erase(index);
    } else {
        drop_use(index);
        if (entry.use_count == 0) entry.index = 0;
    }
    return entry.use_count == 0;
}

void ColorTable::replace(BigEndian<std::uint32_t>& reference, std::uint32_t color) {
    drop_use(reference);
    add_use(color);
    reference = color;
}

}  // namespace qv::store
