// `vxconfig`: hands out the entries of one section of a configuration file at a time, and rewrites sections.
#pragma once

#include "runtime/config_text.h"
#include "runtime/runtime.h"

namespace qv {

class VxConfig {
public:
    explicit VxConfig(Runtime& runtime) : files_(runtime.files), names_(runtime.file_names) {}

    /// `value` is a `ConfigValue`, or the list of `ConfigFunction::append`.
    ConfigStatus call(ConfigFunction function, const ConfigKey& section, Bytes value, const ConfigFileName& file);

private:
    ConfigStatus open(std::string_view section, Bytes value, std::string_view file);
    ConfigStatus deliver(Bytes value) const;
    ConfigStatus select(std::string_view section);
    ConfigStatus append(ConstBytes list);
    ConfigStatus close();

    FileSystem& files_;
    const FileNames& names_;

    std::optional<std::string> path_;  ///< Only of a file that could be read: no other may be replaced.
    ConfigText text_;
    std::string text_as_read_;
    bool rewritten_ = false;

    std::string section_;
    std::vector<ConfigValue> entries_;
    std::size_t position_ = 0;
};

}  // namespace qv
