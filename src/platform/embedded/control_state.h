// The state of an embedded control of one of our own classes, as it is stored in the screenset: the class's
// identifier and its properties by name. Another maker's data does not begin with the mark, and is left alone.
#pragma once

#include <optional>

#include "interfaces/embedded_controls.h"

namespace qv::platform {

struct ControlState {
    std::string identifier;
    std::vector<EmbeddedProperty> properties;
};

/// Little-endian: "QVCTL", a version byte, the identifier with a length byte, a 2-byte count of properties, and
/// for each: a kind byte (1 number, 2 text), the name with a length byte, then 4 bytes of number or a 2-byte length
/// and the text.
ByteBuffer encode(const ControlState& state);
/// None unless the bytes are wholly such a state.
std::optional<ControlState> decode(ConstBytes bytes);

}  // namespace qv::platform
