// The records in the store's heaps. They go into the screenset file as they are; see docs/file-format.md.
#pragma once

#include "interfaces/control_record.h"
#include "interfaces/fsi_control_block.h"
#include "interfaces/fsi_field_key.h"
#include "interfaces/fsi_notify.h"

namespace qv::store {

/// One name of the screenset, chained in its hash bucket.
struct NameRecord {
    static constexpr std::uint8_t deleted_mark = 10;  ///< Added to the kind.

    RecordHandle next;
    RecordHandle previous;  ///< In a deleted record: the next free one.
    RecordHandle second;    ///< For a control: the window that holds it.
    RecordHandle owner;
    RecordHandle first_dependency;
    Reserved<9> reserved;
    NameKind kind = NameKind::none;
    std::uint8_t length = 0;
    FsiName name;
};
static_assert(sizeof(NameRecord) == 65 && offsetof(NameRecord, name) == 31);

/// The heads of the chains of names. The last bucket holds the unnamed records.
struct NameHashTable {
    static constexpr std::size_t unnamed_bucket = 256;

    static std::size_t bucket_of(const FsiName& name) {
        if (is_unnamed(name)) return unnamed_bucket;
        std::uint8_t hash = 0;
        for (const std::uint8_t byte : as_bytes(name.view())) hash = static_cast<std::uint8_t>(2 * hash + byte);
        return hash;
    }

    std::array<RecordHandle, unnamed_bucket + 1> heads;
};
static_assert(sizeof(NameHashTable) == 1028);

/// A master field, group or data-only entry. The chain runs through the data block, each group before its members.
struct FieldRecord {
    static constexpr std::uint8_t deleted_mark = 10;  ///< Added to the type.
    static constexpr unsigned deepest_level = 16;

    FsiFieldKey key;
    Reserved<8> after_key;
    LockMode lock = LockMode::none;
    RecordHandle data;
    RecordHandle name;
    RecordHandle parent;
    Reserved<4> after_parent;
    RecordHandle next;
    RecordHandle previous;  ///< In a deleted record: the next deleted one.

    bool is_group() const { return key.type == FieldRecordType::group || key.type == FieldRecordType::other_group; }
    bool is_data_only() const { return key.type == FieldRecordType::data_only; }
};
static_assert(sizeof(FieldRecord) == 38 && offsetof(FieldRecord, data) == 14);

enum class ObjectState : std::uint8_t { saved = 0, changed = 1, deleted = 2 };

struct ObjectRecord {
    std::array<std::uint8_t, sizeof(FsiObjectBlock) - offsetof(FsiObjectBlock, x)> fixed{};
    Reserved<8> reserved;
    LockMode lock = LockMode::none;
    ObjectState state = ObjectState::saved;
    RecordHandle title;  ///< In the blob heap.
    RecordHandle blob;
    RecordHandle name;
    RecordHandle data;
    RecordHandle controls;  ///< The image of the control table; in the object heap, like `extra`.
    RecordHandle extra;
    RecordHandle parent_name;
    RecordHandle next;
    RecordHandle previous;

    /// Without the length of the title.
    FsiObjectBlock block() const {
        FsiObjectBlock block;
        copy_padded(fixed, bytes_of(block).last(fixed.size()));
        return block;
    }
    void set_block(const FsiObjectBlock& block) { copy_padded(bytes_of(block).last(fixed.size()), fixed); }
};
static_assert(sizeof(ObjectRecord) == 95 && offsetof(ObjectRecord, title) == 59);

/// Counts from 1; 0 means none.
using SlotNumber = std::uint16_t;

struct ControlSlot {
    BigEndian<ControlKind> kind;
    BigEndian<SlotNumber> parent;
    Reserved<2> after_parent;
    BigEndian<SlotNumber> previous;
    BigEndian<SlotNumber> next;  ///< In a free slot: the next free one.
    LockMode lock = LockMode::none;
    Reserved<1> after_lock;
    RecordHandle data;
    RecordHandle name;
    std::array<std::uint8_t, sizeof(ControlRecord) - offsetof(ControlRecord, x)> properties{};

    ControlRecord record() const {
        ControlRecord record{.kind = kind};
        copy_padded(properties, bytes_of(record).last(properties.size()));
        return record;
    }
    void set_record(const ControlRecord& record) {
        kind = record.kind;
        copy_padded(bytes_of(record).last(properties.size()), properties);
    }
    bool is_free() const { return kind == ControlKind::free_slot; }
    bool is_container() const { return kind == ControlKind::control_group; }
    bool has_font_and_colors() const { return !is_container() && kind != ControlKind::plain_marker; }
};
static_assert(sizeof(ControlSlot) == 106 && offsetof(ControlSlot, properties) == 20);

/// Stands in front of the slots in the image of a control table.
struct ControlTableHead {
    static constexpr SlotNumber most_slots = 255;

    BigEndian<SlotNumber> count;  ///< Free slots included.
    BigEndian<SlotNumber> first_free;
    BigEndian<SlotNumber> first;
    Reserved<2> reserved;
};
static_assert(sizeof(ControlTableHead) == 8);

/// Stands in front of all variable data.
struct BlockPrefix {
    LockMode lock = LockMode::none;
    BigEndian<std::uint16_t> used;
    BigEndian<std::uint16_t> capacity;
};
static_assert(sizeof(BlockPrefix) == 5);

}  // namespace qv::store
