/*
 * Keeps names in hash buckets, each a doubly linked chain whose head lies in the contents and
 * whose records lie in the names heap. Lookups walk one chain; `link` puts a record at its front
 * and `unlink` takes it out, so a rename changes chains and keeps the handle. Erased records form
 * a free list through `previous`, from which `add` takes before it allocates.
 */
#include "store/model/name_table.h"

#include <utility>

namespace qv::store {

NameRecord& NameTable::operator[](StoreHandle name) const {
    require(is_live(name), FsiStatus::no_name);
    return heap_.at<NameRecord>(name);
}

StoreHandle NameTable::find(const FsiName& text) const {
    for (StoreHandle name = head_for(text); name != 0;) {
        NameRecord& record = (*this)[name];
        if (record.name == text) return name;
        if (record.next == name) {
            // A file may hold a name that leads back to itself. Its chain ends there from now on, and the caller
            // hears of it once.
            record.next = 0;
            throw Refusal{FsiStatus::name_loop};
        }
        name = record.next;
    }
    return 0;
}

StoreHandle NameTable::after(StoreHandle name) const {
    std::size_t bucket = 0;
    if (name != 0) {
        const NameRecord& record = (*this)[name];
        // A name linked to itself counts as the last of its chain here too, but the link is left
        // as it is.
        if (record.next != 0 && record.next != name && !is_unnamed(record.name)) return record.next;
        bucket = NameHashTable::bucket_of(record.name) + 1;
    }
    for (; bucket < NameHashTable::unnamed_bucket; ++bucket) {
        if (const StoreHandle head = contents_.buckets.heads[bucket]) return head;
    }
    return 0;
}

void NameTable::check_free(const FsiName& text, StoreHandle own) const {
    if (is_unnamed(text)) return;
    const StoreHandle found = find(text);
    require(found == 0 || found == own, FsiStatus::duplicate_name);
}

StoreHandle NameTable::add(const FsiNameBlock& block) {
    RecordHandle& free_names = contents_.directory.free_names;
    StoreHandle name = free_names;
    if (name != 0) {
        free_names = heap_.at<NameRecord>(name).previous;
    } else {
        name = heap_.allocate(sizeof(NameRecord));
    }
    // Must come before the next line: `operator[]` refuses a handle that is not live. The
    // assignment there then clears what a reused record still held.
    heap_.set_live(name);
    (*this)[name] = {.second = block.second, .owner = block.owner, .kind = block.kind};
    link(name, block.name);
    return name;
}

void NameTable::rename(StoreHandle name, const FsiName& text) {
    if ((*this)[name].name == text) return;
    // `unlink` finds the bucket by the old text, which `link` overwrites.
    unlink(name);
    link(name, text);
}

StoreHandle NameTable::give(StoreHandle own, const FsiNameBlock& block) {
    check_free(block.name, own);
    // A blank text adds or renames nothing once an unnamed record exists: with `own` 0 the result
    // is 0.
    if (is_unnamed(block.name) && find(block.name) != 0) return own;
    if (own == 0) return add(block);
    rename(own, block.name);
    return own;
}

void NameTable::erase(StoreHandle name) {
    unlink(name);
    NameRecord& record = (*this)[name];
    record.kind = static_cast<NameKind>(number_of(record.kind) + NameRecord::deleted_mark);
    // With 40 at the head, erasing 72 leaves 72 at the head and 40 in its `previous`; the next
    // `add` takes 72.
    record.previous = std::exchange(contents_.directory.free_names, name);
    heap_.set_live(name, false);
}

void NameTable::link(StoreHandle name, const FsiName& text) {
    NameRecord& record = (*this)[name];
    record.name = text;
    record.length = is_unnamed(text) ? 0 : static_cast<std::uint8_t>(text.view().size());
    record.previous = 0;
    record.next = std::exchange(head_for(text), name);
    if (record.next != 0) (*this)[record.next].previous = name;
}

void NameTable::unlink(StoreHandle name) {
    const NameRecord& record = (*this)[name];
    const StoreHandle next = record.next == name ? 0 : StoreHandle{record.next};
    (record.previous != 0 ? (*this)[record.previous].next : head_for(record.name)) = next;
    if (next != 0) (*this)[next].previous = record.previous;
}

}  // namespace qv::store
