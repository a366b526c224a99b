// Plays a data-access wizard for the tests: publishes a block and a completion event under its own process number,
// and waits until the painter sets the event.
//
//   stand_in_wizard BLOCK EVENT LAYOUT KINDS CLASSES FILE [SIZE [TARGET [COUNT COLUMNS]]]
//
// With COLUMNS, it asks for a data grid and lists that many columns after its block, as COUNT says.
//
// It exits with 0 when the event was set, 3 when nobody set it within a minute, and 2 when it could not start.
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "interfaces/progocx_parm_block.h"
#include "interfaces/wizard_block.h"
#include "runtime/shared_memory.h"

using namespace qv;

/// Columns COL1, COL2... of 100 pixels, numbered from 1.
void put_columns(Bytes room, std::uint32_t count) {
    std::size_t at = 0;
    for (std::uint32_t column = 1; column <= count; ++column) {
        const std::string heading = "COL" + std::to_string(column);
        const GridColumnHead head{.index = static_cast<std::uint8_t>(column),
                                  .width = 100,
                                  .data_length = 10,
                                  .heading_length = static_cast<std::uint8_t>(heading.size())};
        if (at + sizeof head + heading.size() > room.size()) return;
        std::ranges::copy(bytes_of(head), room.begin() + static_cast<std::ptrdiff_t>(at));
        std::ranges::copy(heading, room.begin() + static_cast<std::ptrdiff_t>(at + sizeof head));
        at += sizeof head + heading.size();
    }
}

int main(int argc, char** argv) {
    if (argc < 7) {
        std::cerr << "usage: stand_in_wizard BLOCK EVENT LAYOUT KINDS CLASSES FILE [SIZE [TARGET [COUNT COLUMNS]]]\n";
        return 2;
    }
    const auto number = [&](int at) { return static_cast<std::uint32_t>(std::strtoul(argv[at], nullptr, 0)); };
    const auto process = static_cast<std::uint32_t>(::getpid());
    const std::size_t size = argc > 7 ? number(7) : sizeof(WizardBlock);

    auto event = SharedSignal::create(wizard_event_name(process, number(2)), false);
    auto memory = SharedMemory::create(wizard_block_name(process, number(1)), size);
    if (!event || !memory) return 2;
    if (size >= sizeof(WizardBlock)) {
        WizardBlock& block = *view_as<WizardBlock>(memory->bytes());
        block.layout = static_cast<std::uint8_t>(number(3));
        block.control_kinds = number(4);
        block.generate_classes = static_cast<std::uint8_t>(number(5));
        block.completion_event = number(2);
        block.file_name = argv[6];
        block.target_directory = argc > 8 ? argv[8] : "";
        if (argc > 10) {
            block.data_grid = 1;
            block.column_count = static_cast<std::uint8_t>(number(9));
            put_columns(memory->bytes().subspan(sizeof(WizardBlock)), number(10));
        }
    }
    std::cout << "ready" << std::endl;
    using namespace std::chrono_literals;
    return event->take(60s) ? 0 : 3;
}
