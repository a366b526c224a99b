// User controls, samples of the common controls and ActiveX controls. The bars' call record lies over some of these.
#pragma once

#include "interfaces/bar_records.h"
#include "interfaces/painter/data_block.h"

namespace qv::pnt {

/// The class of the user control to create: 1 a plain one, 2 to 12 the common controls.
inline constexpr Field<Native<std::uint32_t>, 27699> palette_class;
inline constexpr Field<Native<std::uint32_t>, 27703> palette_request;
inline constexpr std::uint32_t insert_activex_request = 99;
/// Over the palette's request: the command of the verb that the person picked from an ActiveX control's menu.
inline constexpr Field<Native<std::uint32_t>, 27703> chosen_verb;
inline constexpr Field<Text<80>, 27723> chosen_activex_class;
/// The bar of control classes answers a pick here: 1 in `palette_class`, and the class in `chosen_activex_class`.
inline constexpr Field<BarCallRecord, 27661> control_class_pick;

inline constexpr Field<Native<std::uint32_t>, 27030> user_control_class;
inline constexpr Field<Text<40>, 27059> user_control_description;
inline constexpr Field<Text<80>, 27099> activex_class;
inline constexpr Field<std::uint8_t, 27180> is_activex;

}  // namespace qv::pnt
