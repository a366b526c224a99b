#include "store/model/dependency_chains.h"

#include <utility>

namespace qv::store {
namespace {

constexpr std::uint8_t deleted_mark = 100;  // Added to the class.

}  // namespace

std::vector<StoreHandle> DependencyChains::on(StoreHandle name) const {
    return chain_from<DependencyRecord>(heap_, names_[name].first_dependency);
}

StoreHandle DependencyChains::find(StoreHandle name, const DbDpndRecord& key) const {
    for (StoreHandle each = names_[name].first_dependency; each != 0; each = (*this)[each].next) {
        const DbDpndRecord& stored = (*this)[each].key;
        if (stored.dependency_class == key.dependency_class && stored.first == key.first &&
            stored.second == key.second) {
            return each;
        }
    }
    return 0;
}

void DependencyChains::add(StoreHandle name, const DbDpndRecord& key) {
    RecordHandle& first = names_[name].first_dependency;
    const StoreHandle added = heap_.add(DependencyRecord{.key = key, .next = first});
    if (first != 0) (*this)[first].previous = added;
    first = added;
}

void DependencyChains::erase(StoreHandle name, StoreHandle dependency) {
    DependencyRecord& record = (*this)[dependency];
    (record.previous != 0 ? (*this)[record.previous].next : names_[name].first_dependency) = record.next;
    if (record.next != 0) (*this)[record.next].previous = record.previous;

    record.key.dependency_class = static_cast<DependencyClass>(number_of(record.key.dependency_class) + deleted_mark);
    record.next = 0;
    record.previous = std::exchange(deleted_, dependency);
    heap_.set_live(dependency, false);
}

}  // namespace qv::store
