#include "platform/extension/qvx.h"

namespace qv {
namespace {

std::string_view services_of(OsType system) {
    switch (system) {
    case OsType::windows:
    case OsType::windows_32_bit: return "qvwinx";
    case OsType::os2: return "qvpmx.dll";
    case OsType::os2_32_bit: return "qvpmx32.dll";
    default: return {};
    }
}

}  // namespace

void Qvx::call(WinxParmBlock& block) {
    if (programs_.call(services_of(system_), {bytes_of(block)}) != CallOutcome::called) {
        block.status = WinxStatus::unsupported_system;
    }
}

}  // namespace qv
