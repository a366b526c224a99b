#include "runtime/environment.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <filesystem>

#include "interfaces/text.h"

namespace qv {

Environment Environment::of_process() {
    Environment environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos) environment.set(text.substr(0, equals), text.substr(equals + 1));
    }
    if (environment.get("QVGDIR").value_or("").empty()) {
        environment.set("QVGDIR", installation_directory() + "/share/quovant");
    }
    return environment;
}

std::optional<std::string> Environment::get(std::string_view name) const {
    const auto found = variables_.find(name);
    if (found == variables_.end()) return std::nullopt;
    return found->second;
}

void Environment::set(std::string_view name, std::string_view value) {
    variables_.insert_or_assign(std::string(name), std::string(value));
}

std::string installation_directory() {
    // The library is asked rather than the executable, which may be somebody else's. Code that is linked into the
    // executable itself has a link map without a name.
    Dl_info symbol{};
    link_map* module = nullptr;
    ::dladdr1(reinterpret_cast<void*>(&installation_directory), &symbol, reinterpret_cast<void**>(&module),
              RTLD_DL_LINKMAP);
    const char* file = module && *module->l_name ? module->l_name : "/proc/self/exe";

    std::error_code ignored;
    return std::filesystem::canonical(file, ignored).parent_path().parent_path();
}

bool portable_mode(const Environment& environment) {
    return (to_upper(environment.get("QV-PORTABLE").value_or("")) + ' ').starts_with("TRUE ");
}

}  // namespace qv
