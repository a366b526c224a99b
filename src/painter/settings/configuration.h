// Reads all of `qv.cfg` when the painter starts, and writes back what it remembers when it ends.
#pragma once

#include "painter/settings/desktop_layout.h"
#include "painter/settings/option_parser.h"
#include "painter/settings/recent_files.h"

namespace qv::painter {

/// What a shut-down could not write: the sections, by name.
struct SavedSettings {
    std::vector<std::string> not_written;
    explicit operator bool() const { return not_written.empty(); }
};

class Configuration {
public:
    Configuration(const SystemInfo& system, ConfigFile& file, const Labels& labels, Options& options,
                  PntDataBlock& data, PntToolBlock& tool, MouseButtons& mouse, RecentFiles& recent)
        : system_(system),
          file_(file),
          labels_(labels),
          options_(options),
          data_(data),
          tool_(tool),
          mouse_(mouse),
          recent_(recent) {}

    void load();
    /// Empty unless the desktop is to be restored.
    const DesktopLayout& layout() const { return layout_; }

    /// Each section is tried whatever became of the others. The product's file is never written.
    [[nodiscard]] SavedSettings save(const DesktopLayout& layout);

private:
    std::string system_section() const;
    void read_options();
    void read_layout();
    ConfigEntries tool_entries() const;

    const SystemInfo& system_;
    ConfigFile& file_;
    const Labels& labels_;
    Options& options_;
    PntDataBlock& data_;
    PntToolBlock& tool_;
    MouseButtons& mouse_;
    RecentFiles& recent_;
    DesktopLayout layout_;
};

}  // namespace qv::painter
