#include "painter/properties/property_sheet.h"

namespace qv::painter {

FemStatus PropertySheet::get(Bytes second, Bytes third, Bytes fourth) {
    const KindInfo& kind = info_of(object_.kind);
    block().object_type = kind.type;
    block().name = object_.name;
    return tools_.editor.act(kind.get, object_.handle, object_.window.handle, second, third, fourth).error();
}

FemStatus PropertySheet::put(FemFunction function, const std::string& name, bool text_changed, Bytes second,
                             Bytes third, Bytes fourth) {
    block().object_type = info_of(object_.kind).type;
    block().name = name;
    block().name_length = static_cast<std::uint16_t>(name.size());
    block().record = object_.record;
    block().text_changed() = text_changed;
    return tools_.editor.act(function, object_.handle, object_.window.handle, second, third, fourth).error();
}

void PropertySheet::show_switches(StyleSwitches switches, std::uint32_t style) const {
    for (const StyleSwitch& row : switches) row.show(screens_, style);
}

std::uint32_t PropertySheet::bits_of(StyleSwitches switches) const {
    std::uint32_t style = 0;
    for (const StyleSwitch& row : switches) style |= row.bits(screens_);
    return style;
}

}  // namespace qv::painter
