/*
 * Turns a module name and a symbol into an address through the dynamic loader.
 */
#include "runtime/shared_library.h"

#include <dlfcn.h>

#include "runtime/environment.h"

namespace qv {

Result<void*, std::string> load_module_symbol(const std::string& module, const char* symbol) {
    const std::string path = installation_directory() + "/lib/lib" + module + ".so";
    void* const library = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* const address = library ? ::dlsym(library, symbol) : nullptr;
    if (address) return address;

    const char* const reason = ::dlerror();
    // The loader has no message when the symbol exists but its value is null, so the path stands
    // in.
    return reason ? std::string(reason) : path;
}

}  // namespace qv
