// The block that a data-access wizard shares with the painter, and the names under which the wizard publishes it and
// its completion event. The wizard writes both numbers as ten digits on the painter's command line or in the object
// server's answer.
#pragma once

#include <cstdio>
#include <string>

#include "interfaces/fields.h"
#include "interfaces/text.h"

namespace qv {

/// Numbers in native order, texts blank-padded. The grid's column entries follow it.
struct WizardBlock {
    std::uint8_t layout = 0;              ///< 1: the first window is the second of the wizard's layouts.
    Native<std::uint32_t> control_kinds;  ///< One bit for each kind of control that the wizard's window uses.
    std::uint8_t data_access = 0;
    std::uint8_t data_grid = 0;
    Native<std::uint32_t> completion_event;
    Text<255> file_name;
    Reserved<1> unused;
    Text<256> target_directory;  ///< Blank: no data-block copybook.
    Text<256> data_access_text;
    std::uint8_t generate_classes = 0;
    std::uint8_t column_count = 0;
};
static_assert(sizeof(WizardBlock) == 781 && offsetof(WizardBlock, file_name) == 11 &&
              offsetof(WizardBlock, target_directory) == 267 && offsetof(WizardBlock, generate_classes) == 779);

inline constexpr std::uint8_t wizard_second_layout = 1;

/// A text of the block, which a wizard may also end with a zero byte.
template <std::size_t N>
std::string wizard_text(const Text<N>& field) {
    return std::string(trim(before_nul(field.padded())));
}

/// The wizard's block, named from its process and the number that it gave for the block.
inline std::string wizard_block_name(std::uint32_t process, std::uint32_t block) {
    char name[48];
    std::snprintf(name, sizeof name, "/qv-wizard-%u-block-%u", process, block);
    return name;
}

/// The event that the painter sets when it is done, named from the process and the number in the block.
inline std::string wizard_event_name(std::uint32_t process, std::uint32_t event) {
    char name[48];
    std::snprintf(name, sizeof name, "/qv-wizard-%u-event-%u", process, event);
    return name;
}

}  // namespace qv
