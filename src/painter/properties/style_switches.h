// Tables that tie the bits of a style to the check boxes of a dialog.
#pragma once

#include <span>

#include "painter/clients/screens.h"

namespace qv::painter {

enum class Ticked { when_set, when_clear };

class StyleSwitch {
public:
    template <typename Bit, std::size_t Offset>
    constexpr StyleSwitch(Bit bit, Field<Flag, Offset>, Ticked ticked = Ticked::when_set)
        : bit_(static_cast<std::uint32_t>(bit)),
          ticked_when_set_(ticked == Ticked::when_set),
          box_([](Screens& screens) -> Flag& { return screens[Field<Flag, Offset>{}]; }) {}

    void show(Screens& screens, std::uint32_t style) const {
        box_(screens) = ((style & bit_) != 0) == ticked_when_set_;
    }
    std::uint32_t bits(Screens& screens) const { return box_(screens) == ticked_when_set_ ? bit_ : 0; }

private:
    std::uint32_t bit_;
    bool ticked_when_set_;
    Flag& (*box_)(Screens&);
};

using StyleSwitches = std::span<const StyleSwitch>;

}  // namespace qv::painter
