// The image's two collections of names: those of its fields and objects, and those of the dialog's procedures.
#pragma once

#include <unordered_map>

#include "database/image/image_limits.h"
#include "interfaces/run_time_image.h"

namespace qv::database {

class NamesPart {
public:
    explicit NamesPart(ImageLimits& limits) : limits_(limits) {}

    /// The name's offset, or 0 for a record without one.
    std::uint16_t add(const DbName& name);
    const ByteBuffer& bytes() const { return bytes_; }

private:
    ImageLimits& limits_;
    ByteBuffer bytes_;
};

class NameIndex {
public:
    /// The number of the name, which is added when it is new.
    DbResult<std::uint16_t> intern(std::string_view name);
    /// 0 when the index does not have it.
    std::uint16_t find(std::string_view name) const;

    std::size_t size() const { return entries_.size(); }
    void append_to(ByteBuffer& image) const;

private:
    NameIndexBuckets first_{};
    NameIndexBuckets last_{};
    std::vector<NameIndexEntry> entries_;
    ByteBuffer texts_;
    std::unordered_map<std::string, std::uint16_t> numbers_;
};

/// The procedure that runs when the menu item is chosen.
std::string menu_procedure_name(std::string_view item);

}  // namespace qv::database
