// What each item does, when it can be chosen, and how it looks.
#pragma once

#include <span>

#include "desktop/screens/painter/item.h"
#include "desktop/screens/painter/situation.h"
#include "interfaces/painter/commands.h"
#include "interfaces/painter/event_block.h"
#include "interfaces/painter/reasons.h"

namespace qv::desktop {

struct Effect {
    Command command = Command::none;
    std::uint16_t reason = 0;
    std::uint32_t control_class = 0;                 ///< Of a user control that is to be created.
    Flag& (*option)(PntDataBlock&) = nullptr;        ///< The item is a switch, which flips this before it reports.
    bool inverse = false;                            ///< The switch is on while its option is off.
    void (*event_detail)(PntEventBlock&) = nullptr;  ///< Writes what goes with the command into the event block.
};

/// In place of a program: the item is left out until a screen has `offer`ed it.
inline constexpr std::string_view own_screen = "*";

struct ItemRow {
    Item item;
    Effect effect;
    Need need = Need::nothing;
    std::string_view icon;
    std::string_view keys;
    std::string_view program;  ///< The item is left out unless this is installed.
};

std::span<const ItemRow> item_table();

}  // namespace qv::desktop
