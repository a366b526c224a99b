// The product's optional modules, which lie beside the library and stay loaded once they are.
#pragma once

#include <string>

#include "interfaces/result.h"

namespace qv {

/// The address of `symbol` in `lib/lib<module>.so`, or the loader's reason why there is none.
Result<void*, std::string> load_module_symbol(const std::string& module, const char* symbol);

template <typename Function>
Result<Function*, std::string> load_module_entry(const std::string& module, const char* symbol) {
    const auto address = load_module_symbol(module, symbol);
    if (!address) return address.error();
    return reinterpret_cast<Function*>(*address);
}

}  // namespace qv
