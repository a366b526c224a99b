// The control block with which a test run hands the run-time image of the screenset under design to the player.
// Its first part is that of every call of the screenset run-time.
#pragma once

#include "interfaces/painter/control_block.h"

namespace qv {

struct TestControlBlock {
    static constexpr std::size_t longest_base_name = 252;

    BigEndian<std::uint32_t> data_block_version;
    std::uint8_t version = 2;
    Reserved<1> reserved_after_version;
    BigEndian<RunError> error_code;
    BigEndian<std::uint16_t> error_detail;
    BigEndian<std::uint16_t> second_error_detail;
    Reserved<8> reserved_after_errors;
    Text<64> reserved_names;
    Reserved<2> reserved_before_instance;
    Native<std::uint32_t> instance;  ///< Of the painter's own run-time.
    Text<6> reserved_after_instance;
    ControlCode control_code = ControlCode::test;
    Reserved<3> reserved_after_code;
    Text<32> procedure_name;
    Reserved<2> reserved_after_procedure;
    Text<8> reserved_before_name;
    Native<std::uint16_t> base_name_length;
    Native<HeapId> image_heap;  ///< From offset 0.
    Native<HeapId> names_heap;  ///< From offset 1.
    Text<longest_base_name> base_name;
};
static_assert(sizeof(TestControlBlock) == 400 && offsetof(TestControlBlock, reserved_after_errors) == 12 &&
              offsetof(TestControlBlock, instance) == 86 && offsetof(TestControlBlock, control_code) == 96 &&
              offsetof(TestControlBlock, base_name_length) == 142 && offsetof(TestControlBlock, image_heap) == 144 &&
              offsetof(TestControlBlock, base_name) == 148);

}  // namespace qv
