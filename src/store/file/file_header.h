// The first block of a screenset file, and the file's name as a caller gives it.
#pragma once

#include "interfaces/file_descriptor_block.h"
#include "runtime/address_table.h"

namespace qv::store {

struct FileHeader {
    static constexpr std::uint8_t file_mark = 5;
    static constexpr std::uint8_t screenset_mark = 6;

    std::uint8_t first_mark = file_mark;
    BigEndian<std::uint16_t> run_time_blocks;
    BigEndian<std::uint16_t> database_blocks;
    Reserved<58> before_second_mark;
    std::uint8_t second_mark = screenset_mark;
    Text<6> version_text;
    Reserved<58> after_version_text;
};
static_assert(sizeof(FileHeader) == screenset_block_size && offsetof(FileHeader, second_mark) == 63);

/// The most that the header can count for either part of the file.
inline constexpr std::size_t file_part_limit = std::size_t{UINT16_MAX} * screenset_block_size;

inline std::string_view file_name_of(const FileDescriptorBlock& descriptor, const AddressTable& addresses) {
    return as_text(addresses.resolve(descriptor.file_name));
}

}  // namespace qv::store
