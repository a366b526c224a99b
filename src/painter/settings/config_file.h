// `qv.cfg`, as the painter reaches it through the configuration service.
#pragma once

#include <functional>
#include <vector>

#include "runtime/loadable.h"
#include "runtime/vxconfig.h"

namespace qv::painter {

struct ConfigEntry {
    std::string key;
    std::string value;  ///< From its first column, without trailing blanks.

    /// Most options look no further than column 80.
    std::string_view short_value() const { return trim_right(std::string_view(value).substr(0, 49)); }
    bool is_yes() const { return to_upper(trim(short_value())).starts_with('Y'); }
    /// Whether the value can be read again as it is written.
    bool fits() const { return decltype(ConfigValue::value)::holds(value); }
};

using ConfigEntries = std::vector<ConfigEntry>;

/// Where the person's own settings file would have been, and why it could not be made.
struct HomeFileFailure {
    std::string name;                  ///< As written, while HOME is not set.
    std::optional<FileStatus> status;  ///< None while HOME is not set.
};

class ConfigFile {
public:
    ConfigFile(Runtime& runtime, Loadable<VxConfig>& service) : runtime_(runtime), service_(service) {}

    /// Settles on the file in the current directory, or else on the person's own, which starts as a copy of the
    /// product's. False when that copy cannot be made; the product's file is then read where it is, and never
    /// written, as it holds the settings that everybody starts from.
    bool locate();
    std::string name() const { return name_.str(); }
    /// Once `locate` has settled on the product's file, when it could read that but could not copy it.
    const std::optional<HomeFileFailure>& home_failure() const { return home_failure_; }

    ConfigEntries read(std::string_view section);

    using KeyFilter = std::function<bool(std::string_view key)>;

    /// Without a filter the list takes the section's place. With one, the entries whose key it accepts go, wherever
    /// they stand, and the others stay in their order, unless the list has their key; the list follows them.
    /// False when the file could not be written, or is the product's.
    [[nodiscard]] bool rewrite(std::string_view section, const ConfigEntries& list, const KeyFilter& replaced = {});
    /// Why the last `rewrite` failed: `denied` for the product's file.
    FileStatus write_failure();

private:
    ConfigStatus call(ConfigFunction function, std::string_view section, Bytes value);
    bool copy_to_home();

    Runtime& runtime_;
    Loadable<VxConfig>& service_;
    ConfigFileName name_;
    bool product_file_in_use_ = false;
    std::optional<HomeFileFailure> home_failure_;
};

}  // namespace qv::painter
