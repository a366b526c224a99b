// The run-time services that all programs of one library share. A program takes this; the classes inside a program
// take just the services that they use.
#pragma once

#include <ctime>

#include "runtime/address_table.h"
#include "runtime/agreed_writes.h"
#include "runtime/console.h"
#include "runtime/environment.h"
#include "runtime/file_names.h"
#include "runtime/file_system.h"
#include "runtime/heap_service.h"
#include "runtime/message_catalogue.h"
#include "runtime/program_table.h"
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
    AgreedWrites agreed_writes;
};

}  // namespace qv
