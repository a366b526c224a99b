// The run-time services that all programs of one library share. A program takes this; the classes inside a program
// take just the services that they use.
#pragma once

#include <chrono>
#include <ctime>
#include <optional>

#include "runtime/address_table.h"
#include "runtime/agreed_writes.h"
#include "runtime/console.h"
#include "runtime/environment.h"
#include "runtime/file_names.h"
#include "runtime/file_system.h"
#include "runtime/heap_service.h"
#include "runtime/known_versions.h"
#include "runtime/message_catalogue.h"
#include "runtime/missed_writes.h"
#include "runtime/program_table.h"
#include "runtime/stop_request.h"
#include "runtime/system_info.h"

namespace qv {

struct Runtime {
    Runtime(FileSystem& file_system, Console& report_to, Environment variables);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    FileSystem& files;
    Console& console;
    Environment environment;
    SystemInfo system;
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };
    FileNames file_names{files, environment};
    MessageCatalogue messages{files, file_names};
    HeapService heaps;
    AddressTable addresses;
    ProgramTable programs{addresses};
    StopRequest stop;
    /// How long the screenset run-time's next wait for the person may last before it hands back nothing. The painter's
    /// main loop sets it while a timed backup is to come, so that an idle painter takes it too.
    std::optional<std::chrono::milliseconds> wait_limit;
    AgreedWrites agreed_writes;
    MissedWrites missed_writes;
    KnownVersions known_versions;
};

}  // namespace qv
