// The block of `QVOOCALL`, the bridge to the object-definition server.
#pragma once

#include "interfaces/fields.h"

namespace qv {

enum class OoFunction : std::uint16_t {
    wait_dispatching = 6,
    create_shared_block = 1001,
    close_shared_block = 1003,
};

struct OocallRequestBlock {
    Native<OoFunction> function;
    Native<std::uint16_t> status;
    Native<std::uint32_t> block_id;
    Native<std::uint32_t> block_size;
    Reserved<8> before_address;
    Native<Address> block_address;
    Reserved<488> after_address;
};
static_assert(sizeof(OocallRequestBlock) == 512 && offsetof(OocallRequestBlock, block_address) == 20);

}  // namespace qv
