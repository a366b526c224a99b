// The chain of dependencies that hangs on each name, newest first. The keys here hold handles of names.
#pragma once

#include "store/model/name_table.h"

namespace qv::store {

class DependencyChains {
public:
    DependencyChains(Contents& contents, const NameTable& names)
        : heap_(contents.dependencies), deleted_(contents.directory.deleted_dependencies), names_(names) {}

    bool is_live(StoreHandle dependency) const { return heap_.is_live(dependency); }
    DependencyRecord& operator[](StoreHandle dependency) const { return heap_.at<DependencyRecord>(dependency); }
    std::vector<StoreHandle> on(StoreHandle name) const;

    /// The first with the key's class and handles, or 0. The sub byte does not count.
    StoreHandle find(StoreHandle name, const DbDpndRecord& key) const;
    void add(StoreHandle name, const DbDpndRecord& key);
    void erase(StoreHandle name, StoreHandle dependency);

private:
    RecordHeap& heap_;
    RecordHandle& deleted_;
    const NameTable& names_;
};

}  // namespace qv::store
