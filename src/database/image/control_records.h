// Turns a stored control into its record in the run-time image.
#pragma once

#include "interfaces/db_failure.h"
#include "interfaces/image_objects.h"
#include "store/store_client.h"

namespace qv::database {

struct ControlSource {
    StoreClient& store;
    const ControlRecord& record;
    const VariableData& data;
};

struct ControlImageKind {
    ControlKind stored;
    ImageObjectKind kind;
    /// Appends the record and what follows it. Items that the data lacks are zero or empty.
    DbOutcome (*append_record)(const ControlSource& source, ByteBuffer& area);
    /// What a message calls a control whose field has lost its name, and a nameless one whose field is not in the
    /// data block. "00000" stands for a number.
    std::string_view with_lost_field{};
    std::string_view with_unknown_field{};
};

/// Null for a kind that the image leaves out.
const ControlImageKind* find_image_kind(ControlKind kind);

}  // namespace qv::database
