#include "runtime/address_table.h"

namespace qv {

Address AddressTable::add(Bytes memory) {
    // Only after four thousand million tokens does the count start again, passing over those still in use.
    do {
        last_token_ = last_token_ % (UINT32_MAX - 1) + 1;
    } while (!memory_.try_emplace(Address{last_token_}, memory).second);
    return Address{last_token_};
}

void AddressTable::release(Address address) {
    memory_.erase(address);
}

Bytes AddressTable::resolve(Address address) const {
    const auto found = memory_.find(address);
    return found == memory_.end() ? Bytes{} : found->second;
}

}  // namespace qv
