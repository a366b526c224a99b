// The block of `QVOOCALL`, the bridge to the object-definition server, and of the server's requests. Every number is
// in native order.
#pragma once

#include "interfaces/fields.h"

namespace qv {

enum class OoFunction : std::uint16_t {
    connect = 1,
    wait = 5,
    wait_dispatching = 6,
    acknowledge = 7,
    prepare_test = 201,
    send_heaps = 202,
    run_test = 203,
    run_test_second_form = 204,
    end_test = 205,
    test_state = 206,
    /// A generation of class programs: files are announced between its start and its end.
    announce_file = 401,
    start_generation = 402,
    end_generation = 403,
    start_wizard = 404,
    class_directory = 405,
    announce_project = 406,
    announce_object_file = 407,
    create_shared_block = 1001,
    open_shared_block = 1002,
    close_shared_block = 1003,
};

enum class OoStatus : std::uint16_t {
    done = 0,
    server_gone = 2,
    /// Refused by the server: a request that it does not serve.
    not_served = 3,
    block_not_created = 5,
    block_not_found = 6,
    input_waiting = 7,
    /// Another generation is open.
    generation_busy = 60,
};

struct OocallRequestBlock {
    static constexpr std::size_t request_data_size = 476;

    Native<OoFunction> function;
    Native<OoStatus> status;
    Native<std::uint32_t> block_id;
    Native<std::uint32_t> block_size;
    Native<std::uint32_t> second_id;
    Native<std::uint32_t> second_size;
    Native<Address> block_address;
    Native<Address> second_address;
    Reserved<8> unused;
    std::array<std::uint8_t, request_data_size> request_data{};
};
static_assert(sizeof(OocallRequestBlock) == 512 && offsetof(OocallRequestBlock, block_address) == 20 &&
              offsetof(OocallRequestBlock, request_data) == 36);

}  // namespace qv
