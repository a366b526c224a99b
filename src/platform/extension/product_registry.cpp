#include "platform/extension/product_registry.h"

#include "interfaces/text.h"

namespace qv::platform {
namespace {

struct RegistryValue {
    std::string_view key;
    std::string_view name;
    std::string_view variable;  ///< The environment variable that holds it here.
};

constexpr std::array registry{
    RegistryValue{R"(Software\Veltrix\Orinwave\3.0\Wrapper\Setup)", "UserName", "USER"},
    RegistryValue{R"(Software\Veltrix\Orinwave\3.0\Wrapper\Setup)", "UserCompany", "ORGANIZATION"},
    RegistryValue{R"(Software\Veltrix\Orinwave\3.0\COBOL\3.0\Environment)", "COBDIR", "COBDIR"},
};

}  // namespace

std::optional<std::string> registry_value(const Environment& environment, std::string_view key, std::string_view name) {
    for (const RegistryValue& value : registry) {
        if (equal_ignoring_case(value.key, key) && equal_ignoring_case(value.name, name)) {
            return environment.get(value.variable);
        }
    }
    return std::nullopt;
}

std::string_view product_version() {
    return QV_PRODUCT_VERSION;
}

}  // namespace qv::platform
