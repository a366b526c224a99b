// The store's directory, with which the database part of a screenset file begins.
#pragma once

#include "interfaces/fsi_control_block.h"
#include "interfaces/screenset_header.h"

namespace qv::store {

/// The numbers run downwards: a higher one is older. Each name says what that version was the last to have.
enum class StoreVersion : std::uint8_t {
    none = 0,
    current = 0xE4,
    late_unportable = 0xE5,
    unset_user_controls = 0xE6,
    early_ole_objects = 0xE8,
    short_text_heads = 0xEC,
    unset_samples = 0xED,
    early_unportable = 0xEE,
    never_issued = 0xEF,
    short_controls = 0xF0,
    swapped_scroll_ranges = 0xF1,
    unchecked_fonts = 0xF2,
    owned_message_boxes = 0xF3,
    framed_entry_fields = 0xF4,
    coarse_units = 0xF5,
};

/// The heap ids mean something only to the callers of `fsisload` and `fsissave`.
struct ScreensetControlRecord {
    StoreVersion version = StoreVersion::none;
    BigEndian<HeapId> object_heap;
    RecordHandle first_object;
    RecordHandle last_object;
    BigEndian<std::uint32_t> object_heap_size;
    Reserved<8> after_objects;
    BigEndian<HeapId> data_heap;
    BigEndian<std::uint32_t> data_heap_size;
    Reserved<8> after_data;
    BigEndian<HeapId> blob_heap;
    BigEndian<std::uint32_t> blob_heap_size;
    Reserved<8> after_blobs;
    BigEndian<HeapId> field_heap;
    BigEndian<std::uint16_t> field_count;
    BigEndian<std::uint32_t> field_heap_size;
    RecordHandle first_field;
    RecordHandle last_field;
    RecordHandle deleted_fields;
    BigEndian<HeapId> name_heap;
    BigEndian<std::uint32_t> name_heap_size;
    RecordHandle free_names;
    BigEndian<HeapId> dependency_heap;
    BigEndian<std::uint32_t> dependency_heap_size;
    RecordHandle deleted_dependencies;
    RecordHandle screenset_data;
    RecordHandle font_image;
    RecordHandle color_image;
    Reserved<8> after_images;
    BigEndian<std::uint16_t> object_count;
    LockMode header_lock = LockMode::none;
    ScreensetHeader header;
    Reserved<20> after_header;
};
static_assert(sizeof(ScreensetControlRecord) == 155 && offsetof(ScreensetControlRecord, field_heap) == 51 &&
              offsetof(ScreensetControlRecord, screenset_data) == 91 &&
              offsetof(ScreensetControlRecord, header) == 114);

}  // namespace qv::store
