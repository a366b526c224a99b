// Sets one property of an embedded control from a change that a person made in the property viewer.
#pragma once

#include "interfaces/embedded_controls.h"
#include "runtime/console.h"

namespace qv {

/// A change of a kind that the control cannot take, or to a property that it does not have, leaves it as it was.
/// Nothing is reported but a missing control, on the console. It answers 1 in every case.
std::uint8_t set_activex_property(EmbeddedControls& controls, Console& console, const PropertyChange& change);

}  // namespace qv
