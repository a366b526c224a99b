/*
 * Reads and rewrites the `group_field` records that describe a list box's columns, found through
 * the `control_group` record that is the list box's parent. The constructor takes a snapshot of
 * them, and the sample line, the answer to a caller and a change work from it. `amend` settles the
 * anchor first, then overwrites, adds or removes columns by their index. Adding and removing leave
 * `columns_` as it was, so an object should serve one change and be made anew after it.
 */
#include "formeditor/kinds/list_columns.h"

#include "formeditor/kinds/field_pictures.h"

namespace qv::formeditor {
namespace {

/// "DGRP", where a control has its real window.
constexpr std::uint32_t anchor_mark = 0x44475250;
constexpr std::size_t longest_line = 254;

}  // namespace

ListColumns::ListColumns(Surface& surface, const StoredControl& list_box)
    : surface_(surface), list_box_(list_box.slot), anchor_(list_box.parent) {
    // Parent 0 means that there is no anchor. Going on would take group fields whose own parent is
    // 0 for columns.
    if (anchor_ == 0) return;
    for (const StoredControl& control : surface.controls.all()) {
        if (control.parent == anchor_ && control.record.kind == ControlKind::group_field) columns_.push_back(control);
    }
}

// Gaps and widths of 1, 10 and 2, 5 give 18 characters: a blank, ten carets, two blanks, five
// carets. A run that would pass the limit is left out whole, not cut: at 250 characters a run of 5
// is dropped, while a later one of 4 still fits.
std::string ListColumns::sample_line() const {
    std::string line;
    const auto add = [&line](std::size_t count, char character) {
        if (line.size() + count <= longest_line) line.append(count, character);
    };
    for (const StoredControl& column : columns_) {
        add(column.record.capacity, ' ');
        add(column.record.options, '^');
    }
    return line;
}

FemStatus ListColumns::answer(const Call& call) const {
    ListBoxArea& area = call.block.area<ListBoxArea>();
    // Set before the first return, so that a list box without columns answers 0 and not what the
    // caller left there.
    area.column_count = 0;
    if (anchor_ == 0 || !has_bits(area.attributes, ListBoxArea::has_columns)) return FemStatus::ok;

    const auto anchor = surface_.store.control(anchor_);
    if (!anchor) return passed_on(anchor.error());
    // A group bound to no name, or to one that cannot be found, answers with an empty name and no
    // failure.
    area.group_name = anchor->record.bound_field == 0U
                          ? FsiName{}
                          : surface_.store.find_name(anchor->record.bound_field).value_or({}).block.name;

    VirtualHeap* const heap = surface_.runtime.heaps.find(call.block.heap);
    for (const StoredControl& column : columns_) {
        const auto record = record_of(column);
        if (!record) return record.error();
        // The count so far is also the index of the next record, so the third column lands at
        // twice the record size. Without a heap the columns are still counted, which tells a
        // caller how much room to provide.
        if (heap && !heap->put(area.column_count * sizeof(ListColumnRecord), *record)) return FemStatus::no_memory;
        ++area.column_count;
    }
    return FemStatus::ok;
}

FemStatus ListColumns::amend(const Call& call) {
    const ListBoxArea& area = call.block.area<ListBoxArea>();
    if (!has_bits(area.attributes, ListBoxArea::has_columns)) return remove_with_anchor();

    // A count of 3 without a heap leaves the columns alone; a count of 0 removes them but keeps
    // the anchor; with a heap, its records replace them.
    const bool replacing = call.block.heap != HeapId::none || area.column_count == 0;
    const VirtualHeap* const heap = surface_.runtime.heaps.find(call.block.heap);
    // Past this check a count above 0 means that there is a heap, which the loop below relies on
    // when it reads from it.
    if (replacing && !heap && area.column_count > 0) return FemStatus::no_heap;
    // Before the columns, since `put` stores `anchor_` as their parent.
    FemStatus status = anchor_to(area.group_name, replacing);
    if (failed(status) || !replacing) return status;

    for (std::size_t i = 0; i < area.column_count; ++i) {
        keep_first(status, put(i, heap->get<ListColumnRecord>(i * sizeof(ListColumnRecord))));
    }
    // With five columns before and three wanted, 0 to 2 were overwritten above and the slots of 3
    // and 4 go here. When none are left over, the list of slots is empty.
    keep_first(status, surface_.controls.remove(slots_from(area.column_count)));
    return status;
}

// A list box without an anchor has nothing to remove, so this may be called for any list box.
FemStatus ListColumns::remove_with_anchor() {
    if (anchor_ == 0) return FemStatus::ok;
    std::vector<StoreHandle> slots = slots_from(0);
    slots.push_back(anchor_);
    return surface_.controls.remove(slots);
}

FemStatus ListColumns::anchor_to(const FsiName& group, bool rebind) {
    // An existing anchor keeps its group when the columns stay as they are; the group name passed
    // in is then not even looked up.
    if (anchor_ != 0 && !rebind) return FemStatus::ok;
    const auto name = surface_.store.find_name(group);
    if (!name) return passed_on(name.error());
    const ControlRecord record{.kind = ControlKind::control_group, .bound_field = name->handle, .window = anchor_mark};
    if (anchor_ != 0) return surface_.controls.update({.slot = anchor_, .record = record});

    const auto anchor = surface_.controls.enclose(list_box_, record);
    // Remembered at once for the `put` calls that follow; 0 if the list box could not be enclosed.
    anchor_ = anchor.value_or(0);
    return anchor.error();
}

// An index within the snapshot reuses that column's slot, a higher one adds a record. The general
// fields of a control serve as column fields here: gap as capacity, width as options, attributes
// as style. `record_of` has to read them back the same way.
FemStatus ListColumns::put(std::size_t index, const ListColumnRecord& wanted) {
    const auto field = surface_.store.find_name(wanted.field_name);
    if (!field) return passed_on(field.error());

    const FieldFormat format = format_of(wanted.picture);
    Control column;
    column.parent = anchor_;
    column.record = {.kind = ControlKind::group_field,
                     .style = std::uint32_t{wanted.attributes},
                     .bound_field = field->handle,
                     .capacity = std::uint16_t{wanted.gap},
                     .options = wanted.width};
    column.data = {.blobs = {},
                   .items = ColumnFormat{format.picture, format.picture_class, format.descriptor}.encode()};
    if (index >= columns_.size()) return surface_.controls.add(column);
    column.slot = columns_[index].slot;
    return surface_.controls.update_with_data(column);
}

Outcome<ListColumnRecord> ListColumns::record_of(const StoredControl& column) const {
    const auto field = surface_.store.find_name(column.record.bound_field);
    if (!field) return passed_on(field.error());
    const auto stored = surface_.controls.with_data(column);
    if (!stored) return stored.error();
    const auto format = ColumnFormat::parse(stored->data.items);
    if (!format) return FemStatus::damaged;
    // The casts narrow the gap and the attributes back to the bytes that `put` widened.
    return ListColumnRecord{.gap = static_cast<std::uint8_t>(column.record.capacity),
                            .attributes = static_cast<std::uint8_t>(column.record.style),
                            .width = column.record.options,
                            .field_name = field->block.name,
                            .picture = FemListArea::of(format->picture, format->picture_class, format->descriptor)};
}

std::vector<StoreHandle> ListColumns::slots_from(std::size_t index) const {
    std::vector<StoreHandle> slots;
    for (; index < columns_.size(); ++index) slots.push_back(columns_[index].slot);
    return slots;
}

}  // namespace qv::formeditor
