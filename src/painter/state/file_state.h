// The file that is being worked on, and whether there is anything to save.
#pragma once

#include <string>

#include "interfaces/painter/data/screenset.h"
#include "interfaces/painter/tool_block.h"
#include "runtime/file_names.h"

namespace qv::painter {

inline constexpr std::string_view screenset_extension = "gs";
inline constexpr std::string_view run_time_extension = "rs";

/// The header's stamp of the data block at three moments. They tell whether the copybook is out of date.
struct DataBlockStamps {
    std::uint8_t at_load = 0;
    std::uint8_t at_save = 0;
    std::uint8_t at_generation = 0;

    bool copybook_is_stale() const { return at_save != 0 && at_save != at_generation && at_save != at_load; }
};

class FileState {
public:
    FileState(PntDataBlock& data, PntToolBlock& tool) : data_(data), tool_(tool) {}

    /// The tool block decides, because the sibling editors report their changes there.
    bool changed() const { return tool_.screenset_changed != 0; }
    void mark_changed() { set_changed(true); }
    void mark_saved() { set_changed(false); }

    bool untitled() const { return name.empty(); }
    /// For a file that goes with the screenset; a pattern while that is untitled.
    std::string name_with(std::string_view extension) const {
        FileNameParts parts = FileNameParts::split(untitled() ? "*" : name);
        parts.extension = extension;
        return parts.join();
    }

    std::string name;
    DataBlockStamps stamps;

private:
    void set_changed(bool changed) {
        tool_.screenset_changed = changed;
        data_[pnt::changed_marker] = changed;
    }

    PntDataBlock& data_;
    PntToolBlock& tool_;
};

}  // namespace qv::painter
