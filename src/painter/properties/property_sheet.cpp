/*
 * Moves style bits between a control's style and its dialog: every row of a switch table shows or
 * yields its own bits, and or-ing the rows gives the style.
 */
#include "painter/properties/property_sheet.h"

namespace qv::painter {

void PropertySheet::show_switches(StyleSwitches switches, std::uint32_t style) const {
    for (const StyleSwitch& row : switches) row.show(screens_, style);
}

std::uint32_t PropertySheet::bits_of(StyleSwitches switches) const {
    std::uint32_t style = 0;
    for (const StyleSwitch& row : switches) style |= row.bits(screens_);
    return style;
}

}  // namespace qv::painter
