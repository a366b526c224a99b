// The siblings that edit the configuration file and the screenset's error messages.
#pragma once

#include "painter/clients/tool_calls.h"
#include "painter/core/header.h"
#include "painter/settings/config_file.h"

namespace qv::painter {

class SettingsEditors {
public:
    SettingsEditors(SiblingPrograms& siblings, ToolCalls& tools, PntToolBlock& tool, ConfigFile& config, Header& header,
                    Messages& messages)
        : siblings_(siblings), tools_(tools), tool_(tool), config_(config), header_(header), messages_(messages) {}

    void edit_options();
    void define_error_file();

private:
    SiblingPrograms& siblings_;
    ToolCalls& tools_;
    PntToolBlock& tool_;
    ConfigFile& config_;
    Header& header_;
    Messages& messages_;
};

}  // namespace qv::painter
