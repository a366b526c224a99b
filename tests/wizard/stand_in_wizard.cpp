// Plays a data-access wizard for the tests: publishes a block and a completion event under its own process number,
// and waits until the painter sets the event.
//
//   stand_in_wizard block=N event=N [size=N] [layout=N] [kinds=N] [classes=N] [file=NAME] [target=DIRECTORY]
//                   [data=N] [text=TEXT] [count=N columns=N] [event-size=N]
//
// With `event-size` its event is plain memory of that size, which no painter can set.
// With `columns` it asks for a data grid and lists that many columns after its block, as `count` says. It says
// "ready" once the painter may come, and exits with 0 when the event was set, 3 when nobody set it within a minute,
// and 2 when it could not start.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <thread>

#include "interfaces/progocx_parm_block.h"
#include "interfaces/wizard_block.h"
#include "runtime/shared_memory.h"

using namespace qv;

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) return 2;
        given[word.substr(0, equals)] = word.substr(equals + 1);
    }
    const auto number = [&](const std::string& key, std::uint32_t otherwise = 0) {
        return given.contains(key) ? static_cast<std::uint32_t>(std::strtoul(given[key].c_str(), nullptr, 0))
                                   : otherwise;
    };
    const auto process = static_cast<std::uint32_t>(::getpid());
    const std::size_t size = number("size", sizeof(WizardBlock));

    // Names with this process's number can only be left over from a process that ended without removing them.
    const std::string event_name = wizard_event_name(process, number("event"));
    const std::string block_name = wizard_block_name(process, number("block"));
    SharedMemory::remove(event_name);
    SharedMemory::remove(block_name);
    auto event = SharedSignal::create(event_name, false);
    std::optional<SharedMemory> false_event;
    if (given.contains("event-size") && event) {
        event->close();
        auto plain = SharedMemory::create(event_name, number("event-size"));
        if (!plain) return 2;
        false_event.emplace(*std::move(plain));
    }
    auto memory = SharedMemory::create(block_name, size);
    if (!event || !memory) return 2;
    if (size >= sizeof(WizardBlock)) {
        WizardBlock& block = *view_as<WizardBlock>(memory->bytes());
        block.layout = static_cast<std::uint8_t>(number("layout"));
        block.control_kinds = number("kinds");
        block.generate_classes = static_cast<std::uint8_t>(number("classes"));
        block.data_access = static_cast<std::uint8_t>(number("data"));
        block.completion_event = number("event");
        block.file_name = given["file"];
        block.target_directory = given["target"];
        block.data_access_text = given["text"];
        if (given.contains("columns")) {
            block.data_grid = 1;
            block.column_count = static_cast<std::uint8_t>(number("count"));
            put_columns(memory->bytes().subspan(sizeof(WizardBlock)), number("columns"));
        }
    }
    std::cout << "ready" << std::endl;
    using namespace std::chrono_literals;
    if (false_event) {
        std::this_thread::sleep_for(60s);
        return 3;
    }
    return event->take(60s) ? 0 : 3;
}
