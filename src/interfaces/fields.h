// The field types from which every block and stored record is declared. All have alignment 1, so a plain struct of
// them has exactly the layout that it shows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "interfaces/bytes.h"
#include "interfaces/digits.h"
#include "interfaces/flags.h"
#include "interfaces/number.h"
#include "interfaces/sparse_block.h"
#include "interfaces/text.h"

namespace qv {

/// Bytes that have a place in a layout but no meaning. They start as zeros and are carried unchanged.
template <std::size_t N>
struct Reserved {
    std::array<std::uint8_t, N> bytes{};
};

/// What stands for memory, or for an entry, in a four-byte address field. `AddressTable` resolves it.
enum class Address : std::uint32_t { null = 0 };

/// Names a virtual heap of the `HeapService`.
enum class HeapId : std::uint16_t { none = 0 };

}  // namespace qv
