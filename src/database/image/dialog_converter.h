// Turns a stored dialog table into the run-time's form, in which everything that it refers to is a number of the image.
#pragma once

#include "database/dialog/dialog_table.h"
#include "database/image/field_table.h"
#include "database/image/image_object_list.h"

namespace qv::database {

class DialogConverter {
public:
    DialogConverter(StoreClient& store, const FieldTable& fields, const ImageObjectList& objects, NameIndex& index,
                    ImageLimits& limits)
        : store_(store), fields_(fields), objects_(objects), index_(index), limits_(limits) {}

    /// Empty for no table, and for one without events.
    DbResult<ByteBuffer> convert(StoreHandle blob);

private:
    DbOutcome clear_reference_marks(StoreHandle handle, ByteBuffer& blob);
    DbOutcome apply(const dialog::FixupEntry& fixup, dialog::DialogTable& table);
    DbResult<std::uint16_t> translate(dialog::FixupKind kind, std::uint16_t value, const dialog::DialogTable& table);
    DbResult<std::uint16_t> translate_reference(dialog::FixupKind kind, StoreHandle name);
    DbResult<std::uint16_t> procedure_number(std::uint16_t position, const dialog::DialogTable& table);
    ByteBuffer encode(const dialog::DialogTable& table);

    StoreClient& store_;
    const FieldTable& fields_;
    const ImageObjectList& objects_;
    NameIndex& index_;
    ImageLimits& limits_;
};

}  // namespace qv::database
