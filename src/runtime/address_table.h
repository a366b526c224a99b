// Blocks have four-byte address fields, too small for a pointer. They hold a token instead, which this table
// resolves to memory of a known size.
#pragma once

#include <unordered_map>

#include "interfaces/fields.h"

namespace qv {

class AddressTable {
public:
    /// A new token for `memory`, which must outlive it. Tokens are never 0 or -1, and are not reused.
    Address add(Bytes memory);
    void release(Address address);

    /// Empty for a null, released or made-up token.
    Bytes resolve(Address address) const;

private:
    std::unordered_map<Address, Bytes> memory_;
    std::uint32_t last_token_ = 0;
};

/// A token that lasts as long as this object.
class ScopedAddress {
public:
    ScopedAddress(AddressTable& table, Bytes memory) : table_(table), address_(table.add(memory)) {}
    ~ScopedAddress() { table_.release(address_); }
    ScopedAddress(const ScopedAddress&) = delete;
    ScopedAddress& operator=(const ScopedAddress&) = delete;

    Address get() const { return address_; }

private:
    AddressTable& table_;
    Address address_;
};

}  // namespace qv
