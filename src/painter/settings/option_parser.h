// Gives the entries of the option sections their meaning. No value is refused: one that makes no sense leaves the
// default, and an unknown key is passed over.
#pragma once

#include "interfaces/painter/tool_block.h"
#include "painter/settings/mouse_buttons.h"
#include "painter/settings/options.h"

namespace qv::painter {

/// "Tool", a number from 1 to 10, and the ending ("Name" or "Program"). The number does not matter: tools count in
/// the order of their entries.
bool is_tool_key(std::string_view key, std::string_view ending);

class OptionParser {
public:
    OptionParser(Options& options, PntDataBlock& data, PntToolBlock& tool, MouseButtons& mouse)
        : options_(options), data_(data), tool_(tool), mouse_(mouse) {}

    void parse(const ConfigEntry& entry);

private:
    void parse_copybook_option(std::string_view key, bool yes);
    void parse_display_option(std::string_view key, bool yes);
    void parse_behaviour_option(std::string_view key, bool yes);
    void parse_text_option(const ConfigEntry& entry);
    void parse_grid(std::string_view value);
    void parse_user_tool(const ConfigEntry& entry);

    Options& options_;
    PntDataBlock& data_;
    PntToolBlock& tool_;
    MouseButtons& mouse_;
    bool last_tool_ignored_ = false;
};

}  // namespace qv::painter
