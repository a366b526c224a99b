// The one switch that nearly every control has.
#pragma once

#include "interfaces/lat2_control_records.h"
#include "interfaces/painter/data/control_properties.h"
#include "painter/properties/style_switches.h"

namespace qv::painter {

inline constexpr StyleSwitch enabled_switch{ControlStyle::disabled, pnt::enabled, Ticked::when_clear};

}  // namespace qv::painter
