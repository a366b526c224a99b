/*
 * Lays out the data block by walking the stored fields in order, giving each field and group a
 * number, a position and links to its relatives. Open groups form a stack whose bottom level is
 * the data block itself, and a group is closed when a field arrives that does not belong to it or
 * when the walk ends. Only then is its size known, and the running position jumps past its
 * repetitions. Checks on values are collected in a separate buffer that the entries point into.
 * Numbers and positions count from 1, so 0 can mean none.
 */
#include "database/image/field_table.h"

#include "database/names.h"
#include "database/screenset_walk.h"
#include "database/stored_options.h"

namespace qv::database {
namespace {

// The bottom level is on the stack too, so sixteen nested groups pass the test in `add` and a
// seventeenth fails.
constexpr std::size_t deepest_group = 16;

ImageFieldType image_type_of(FieldType type) {
    switch (type) {
    case FieldType::alphanumeric: return ImageFieldType::alphanumeric;
    case FieldType::alphabetic: return ImageFieldType::alphabetic;
    case FieldType::numeric: return ImageFieldType::numeric;
    case FieldType::binary: return ImageFieldType::binary;
    case FieldType::signed_numeric: return ImageFieldType::signed_numeric;
    case FieldType::native_binary: return ImageFieldType::native_binary;
    case FieldType::national: return ImageFieldType::national;
    case FieldType::double_byte: return ImageFieldType::double_byte;
    case FieldType::object_reference: return ImageFieldType::object_reference;
    default: return ImageFieldType::group;
    }
}

/// A field of a type that the run-time does not know keeps type 0 and takes no room in the data block.
void describe_field(const DbPmfaRecord& field, ImageFieldEntry& entry) {
    if (field.type == FieldType::none) return;
    // Decimals add to the length of a decimal field only: size 5 with 2 decimals takes 7 bytes. A
    // binary field shows its decimals in the picture but keeps its size.
    const bool is_number = is_decimal(field.type) || is_binary(field.type);
    entry.type = image_type_of(field.type);
    entry.size = field.size + (is_decimal(field.type) ? field.decimals : 0u);
    entry.set_picture({.digits = low_byte(field.size), .decimals = is_number ? field.decimals : std::uint8_t{0}});
}

/// In the image a range is two items, and each value is only as long as the field needs.
ByteBuffer value_items(DbPvaRecord& check, const DbPmfaRecord& field) {
    const std::size_t length = holds_characters(field.type) ? std::min<std::size_t>(field.size, sizeof(ValidationValue))
                                                            : sizeof(std::int64_t);
    ByteBuffer items;
    const auto add = [&](ImageValueTag tag, const ValidationValue& value) {
        append_record(items, tag);
        append(items, ConstBytes(value).first(length));
    };
    for (const ValueTableEntry& entry : std::span(check.values).first(check.head.value_count)) {
        if (entry.kind == ValueTableEntry::Kind::single) add(ImageValueTag::single, entry.first);
        if (entry.kind != ValueTableEntry::Kind::range) continue;
        add(ImageValueTag::range_first, entry.first);
        add(ImageValueTag::range_last, entry.last);
    }
    // The count changes from table entries to items. One single value and one range of a
    // 4-character field make three items of 5 bytes, and 15 / 5 gives 3.
    check.head.value_count = static_cast<std::uint16_t>(items.size() / (1 + length));
    return items;
}

/// The number of checks, and each with its head.
ByteBuffer validation_block(const Validation& validation, const DbPmfaRecord& field) {
    // The first byte counts the checks and starts at 0, which tells `add_validation` that there
    // are none.
    ByteBuffer block(1);
    for (const auto& kind : validation_kinds) {
        const ConstBytes stored = validation.get(kind);
        if (stored.empty()) continue;

        auto check = load_padded<DbPvaRecord>(stored);
        // `value_items` also changes the count in the head, so it has to run before the head is
        // appended.
        const ByteBuffer data = kind.kind == ValidationKind::values
                                    ? value_items(check, field)
                                    : ByteBuffer(stored.begin() + sizeof check.head, stored.end());
        check.head.length = static_cast<std::uint16_t>(sizeof check.head + data.size());
        append_record(block, check.head);
        append(block, data);
        ++block.front();
    }
    return block;
}

}  // namespace

DbOutcome FieldTable::build() {
    auto field = fields_.next(0);
    for (; field; field = fields_.next(field->handle)) {
        // Such a field gets no number, so a later search for it ends in `field_not_in_table`.
        if (field->record.type == FieldType::data_only) continue;
        if (const auto added = add(*field); !added) return about(field->name.view(), added.error());
    }
    // Running out of fields is the normal end of the walk; any other error stops the build.
    if (!field.error().is(DbError::no_such_field)) return field.error();

    while (levels_.size() > 1) close_group();
    return Done{};
}

DbResult<std::uint16_t> FieldTable::number_of_field(const NameKey& name) const {
    const auto found = find_name(store_, name);
    if (!found) return found.error();
    const auto number = numbers_.find(found->block.owner);
    if (found->block.kind != NameKind::field || number == numbers_.end()) return DbFailure{DbError::field_not_in_table};
    return number->second;
}

DbOutcome FieldTable::add(const MasterField& field) {
    // Groups are closed until the field's parent is on top. Reaching the bottom level without
    // finding it means that the parent is not open, so the fields are out of order.
    while (levels_.back().handle != field.parent) {
        if (levels_.size() == 1) return DbFailure{DbError::groups_out_of_order};
        close_group();
    }

    Level& level = levels_.back();
    const std::uint16_t number = limits_.fit(entries_.size() + 1);
    if (auto fitting = limits_.outcome(); !fitting) return fitting;
    // Entries lie at their number minus 1. The member before this one learns its sibling only now.
    if (level.last_member != 0) entries_[level.last_member - 1].next_sibling = number;
    level.last_member = numbers_[field.handle] = number;
    ImageFieldEntry& entry = entries_.emplace_back(
        ImageFieldEntry{.name = names_.add(field.name), .position = position_, .parent = level.number});

    if (field.record.type != FieldType::group) {
        describe_field(field.record, entry);
        position_ = limits_.fit_data(std::uint64_t{position_} + entry.size);
        return add_validation(field, entry);
    }
    if (levels_.size() > deepest_group) return DbFailure{DbError::groups_too_deep};
    // A group's stored size is its number of repetitions. The same place in the entry of a plain
    // field holds the position of its checks.
    entry.repeats_or_validation = field.record.size;
    // The first member is the entry added next.
    entry.first_member = limits_.fit(number + 1);
    levels_.push_back({field.handle, number});
    return Done{};
}

DbOutcome FieldTable::add_validation(const MasterField& field, ImageFieldEntry& entry) {
    const auto validation = fields_.validation(field.handle);
    // Most outcomes other than a result are failures, but a field without checks is not one.
    if (!validation) return validation.error().is(DbError::no_validation) ? Done{} : outcome_of(validation);

    const ByteBuffer block = validation_block(*validation, field.record);
    if (block.front() == 0) return Done{};
    entry.repeats_or_validation = limits_.fit(validation_.size() + 1);
    append(validation_, block);
    return Done{};
}

// Until now the position has covered one repetition. A group at 11 with 20 bytes of members and 3
// repetitions arrives with position 31, gets size 60 and moves the position to 71. Inner groups
// close first, so an outer group counts their repetitions. The 64-bit arithmetic lets `fit_data`
// see the full result.
void FieldTable::close_group() {
    ImageFieldEntry& group = entries_[levels_.back().number - 1];
    group.repetition_size = position_ - group.position;
    group.size = limits_.fit_data(std::uint64_t{group.repetition_size} * group.repeats_or_validation);
    position_ = limits_.fit_data(std::uint64_t{group.position} + group.size);
    levels_.pop_back();
}

}  // namespace qv::database
