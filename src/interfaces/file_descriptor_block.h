// Says which file the store loads or saves, and how.
#pragma once

#include "interfaces/fields.h"

namespace qv {

/// A screenset file, and the run-time part inside it, is a whole number of these.
inline constexpr std::size_t screenset_block_size = 128;

struct FileDescriptorBlock {
    static constexpr std::uint8_t run_time_only = 1;

    std::uint8_t save_flag = 0;  ///< With `run_time_only` the file cannot be edited again.
    Text<6> version_text;        ///< Written into the file's header by a save and returned by a load.
    BigEndian<std::uint32_t> run_time_length;
    Native<Address> file_name;
    Reserved<4> after_file_name;
    Flag converted;  ///< Out: the file had the oldest layout of controls.
    std::uint8_t file_status =
        0;  ///< Out: why the file system refused a save, as the run-time numbers it; 0 if it did not.
    Reserved<15> unused;
};
static_assert(sizeof(FileDescriptorBlock) == 37 && offsetof(FileDescriptorBlock, converted) == 19 &&
              offsetof(FileDescriptorBlock, file_status) == 21);

}  // namespace qv
