#include "library/platform_entries.h"

namespace qv {
namespace {

/// The programs of the desktop module. The first call of any of them loads it.
constexpr std::array desktop_programs{
    "LAT2NT", "GXHOST", "LAT2CLIB", "L2C-fromL2Handle", "L2C-runUntilEmpty", "L2C-processSingleMessage",
};

}  // namespace

PlatformPrograms::PlatformPrograms(Runtime& runtime) : runtime_(runtime) {
    for (const char* name : desktop_programs) desktop_.add_program(name);
    add_gui_entries();
}

void PlatformPrograms::add_gui_entries() {
    const auto call = [this](Lat2ParmBlock& block, Bytes first, Bytes second, Bytes third) {
        lattis2_->call(block, {first, second, third});
    };
    const auto forward = [this](Lat2ParmBlock& block, Bytes first, Bytes second, Bytes third) {
        lattis2_->forward(block, {first, second, third});
    };
    runtime_.programs.add("LATTIS2", entry(call), lattis2_.canceller());
    runtime_.programs.add("E-GO-WINDOWS-NT", entry(forward));
    runtime_.programs.add("SHUT-DOWN", entry([this] { lattis2_->shut_down(); }));
}

}  // namespace qv
