// The one name space of a screenset. A name keeps its handle for life, through renames and saves.
#pragma once

#include "store/format/contents.h"

namespace qv::store {

class NameTable {
public:
    explicit NameTable(Contents& contents) : contents_(contents), heap_(contents.names) {}

    bool is_live(StoreHandle name) const { return heap_.is_live(name); }
    /// A live name; any other is refused.
    NameRecord& operator[](StoreHandle name) const;
    /// Blank for 0.
    FsiName text_of(StoreHandle name) const { return name != 0 ? (*this)[name].name : FsiName{}; }

    /// 0 when there is none.
    StoreHandle find(const FsiName& text) const;
    /// The next name in the order of the buckets, leaving out the unnamed; the first for 0, and 0 after the last.
    StoreHandle after(StoreHandle name) const;
    /// Refuses a text that any name but `own` has.
    void check_free(const FsiName& text, StoreHandle own = 0) const;

    StoreHandle add(const FsiNameBlock& block);
    void rename(StoreHandle name, const FsiName& text);
    /// Renames `own`, or adds a name for a record that has none yet. Returns the record's name.
    StoreHandle give(StoreHandle own, const FsiNameBlock& block);
    /// The name must have no dependencies left.
    void erase(StoreHandle name);

private:
    RecordHandle& head_for(const FsiName& text) const {
        return contents_.buckets.heads[NameHashTable::bucket_of(text)];
    }
    void link(StoreHandle name, const FsiName& text);
    void unlink(StoreHandle name);

    Contents& contents_;
    RecordHeap& heap_;
};

}  // namespace qv::store
