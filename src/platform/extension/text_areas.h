// The texts that the extension services are passed by address.
#pragma once

#include "runtime/address_table.h"

namespace qv::platform {

inline constexpr std::size_t longest_text = 254;
inline constexpr std::size_t longest_title = 64;
inline constexpr std::size_t longest_name = 30;
/// Of the areas into which a path or an error text comes back.
inline constexpr std::size_t answer_area_size = 257;

/// Of the area's first `longest` characters, those before the trailing blanks. Empty for a null or dead address.
inline std::string_view padded_text(const AddressTable& addresses, Address address,
                                    std::size_t longest = longest_text) {
    return trim_right(as_text(slice(addresses.resolve(address), 0, longest)));
}

/// The same text, after which a zero byte is written into the caller's area, where it stays.
inline std::string_view terminate_text(const AddressTable& addresses, Address address,
                                       std::size_t longest = longest_text) {
    const std::string_view text = padded_text(addresses, address, longest);
    copy_padded({}, slice(addresses.resolve(address), text.size(), 1));
    return text;
}

}  // namespace qv::platform
