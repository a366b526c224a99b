// The data block in the run-time image: where each field and group lies, and the checks on the fields' values.
#pragma once

#include "database/fields/master_fields.h"
#include "database/image/image_names.h"

namespace qv::database {

class FieldTable {
public:
    FieldTable(StoreClient& store, NamesPart& names, ImageLimits& limits)
        : store_(store), fields_(store), names_(names), limits_(limits) {}

    DbOutcome build();

    /// `DbError::field_not_in_table` for the name of anything but a field or group.
    DbResult<std::uint16_t> number_of_field(const NameKey& name) const;

    std::span<const ImageFieldEntry> entries() const { return entries_; }
    ConstBytes validation() const { return validation_; }
    std::uint32_t data_block_size() const { return position_ - 1; }

private:
    /// A group whose members are being added, or the data block itself.
    struct Level {
        StoreHandle handle = 0;
        std::uint16_t number = 0;
        std::uint16_t last_member = 0;
    };

    DbOutcome add(const MasterField& field);
    DbOutcome add_validation(const MasterField& field, ImageFieldEntry& entry);
    void close_group();

    StoreClient& store_;
    MasterFields fields_;
    NamesPart& names_;
    ImageLimits& limits_;
    std::vector<ImageFieldEntry> entries_;
    std::unordered_map<StoreHandle, std::uint16_t> numbers_;
    std::vector<Level> levels_{Level{}};
    std::uint32_t position_ = 1;
    ByteBuffer validation_;
};

}  // namespace qv::database
