/*
 * Applies one change through the form of set_property that fits its kind, number or text; any
 * other kind passes without a call.
 */
#include "controls/activex/property_setter.h"

namespace qv {

std::uint8_t set_activex_property(EmbeddedControls& controls, Console& console, const PropertyChange& change) {
    constexpr std::uint8_t answer = 1;
    const ObjectRef control = change.control;
    if (control == ObjectRef::none) {
        console.write_line("SetProperty: No Dispatch!");
        return answer;
    }
    switch (change.kind) {
    case PropertyChange::Kind::number: controls.set_property(control, change.name.view(), change.number.value()); break;
    case PropertyChange::Kind::text:
        // Only what stands before the first NUL is set: "Red\0xx" gives "Red".
        controls.set_property(control, change.name.view(), std::string(before_nul(change.text.view())));
        break;
    case PropertyChange::Kind::none: break;
    }
    return answer;
}

}  // namespace qv
