// How the screenset asks for something, and how the painter answers an open dialog.
#pragma once

#include "interfaces/painter/commands.h"
#include "interfaces/painter/data_block.h"
#include "interfaces/painter/reasons.h"

namespace qv::pnt {

inline constexpr Field<BigEndian<Command>, 572> command;
/// The painter is to call again at once. With a painted window's state event, it handles that first.
inline constexpr Field<Flag, 580> recall;

inline constexpr Field<BigEndian<std::uint16_t>, 20097> reason_word;
inline constexpr Field<BigEndian<ProductBox>, reason_word.offset> product_box;
inline constexpr Field<BigEndian<AlignReason>, reason_word.offset> align_reason;
inline constexpr Field<BigEndian<FirstWindowReason>, reason_word.offset> first_window_reason;
inline constexpr Field<BigEndian<ScreensetPropertiesReason>, reason_word.offset> screenset_properties_reason;
inline constexpr Field<BigEndian<ResourceFilesReason>, reason_word.offset> resource_files_reason;
inline constexpr Field<BigEndian<ControlOrderRequest>, 26590> control_order_request;
inline constexpr Field<BigEndian<std::uint16_t>, 474> help_request;

inline constexpr Field<Flag, 504> dialog_ok;
inline constexpr Field<BigEndian<DialogResult>, 578> dialog_result;
inline constexpr Field<Text<255>, 20099> error_text;
/// With a refusal: the offset of the field to which the dialog is to turn.
inline constexpr Field<BigEndian<std::uint16_t>, 5857> faulty_field;
/// For the rest of the command, closing a painted window does not hide it.
inline constexpr Field<Flag, 20370> dialog_in_progress;

}  // namespace qv::pnt
