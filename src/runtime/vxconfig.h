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
    /// Why the last close answered `not_written`.
    FileStatus write_failure() const { return write_failure_; }

private:
    ConfigStatus open(std::string_view section, Bytes value, std::string_view file);
    ConfigStatus next(Bytes value);
    ConfigStatus deliver(Bytes value) const;
    ConfigStatus select(std::string_view section);
    ConfigStatus append(ConstBytes list);
    ConfigStatus close();
    /// Puts the read position on the section's first entry.
    void start(std::string_view section);

    /// What a close does to the file as it finds it then, which another program may have rewritten since it was read.
    struct Replacement {
        std::string section;
        std::size_t kept = 0;
        std::vector<ConfigListEntry> list;
    };

    FileSystem& files_;
    const FileNames& names_;

    std::optional<std::string> path_;  ///< Only of a file that could be read: no other may be replaced.
    ConfigText text_;
    bool rewritten_ = false;
    bool changed_ = false;
    std::vector<Replacement> replacements_;
    FileStatus write_failure_ = FileStatus::ok;

    // The read position in the open section: the entries passed, and the line of the one at hand.
    std::string section_;
    ConfigText::Body body_;
    std::optional<std::size_t> entry_;
    std::size_t position_ = 0;
    bool cut_ = false;  ///< The entries from the read position on are gone.
};

}  // namespace qv
