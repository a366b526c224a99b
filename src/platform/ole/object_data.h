// The data in which the container hands an object out and takes it back. The store keeps it unread, so the object's
// name travels ahead of its bytes and a reloaded object shows the name it was inserted under:
//
//     "QVOBNAME"   8 bytes, the marker
//     n            1 byte, the length of the name
//     name         n bytes
//     the object's own bytes
//
// An object without a name is handed out as its bytes alone. Data that does not begin with a whole header, such as
// the bytes that older screensets keep, is an object's bytes alone.
#pragma once

#include <optional>
#include <string>

#include "interfaces/bytes.h"

namespace qv {

inline constexpr std::size_t longest_object_name = 255;

/// What goes ahead of the bytes of an object with this name, at most `longest_object_name` of it: nothing for none.
ByteBuffer object_data_header(std::string_view name);

struct ObjectData {
    std::optional<std::string> name;  ///< None when the data carried no header.
    ByteBuffer bytes;
};

ObjectData split_object_data(ByteBuffer data);

}  // namespace qv
