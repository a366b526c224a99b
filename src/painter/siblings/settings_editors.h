// The siblings that edit the configuration file and the screenset's error messages.
#pragma once

#include "painter/clients/tool_calls.h"
#include "painter/core/document.h"
#include "painter/core/header.h"
#include "painter/core/siblings.h"
#include "painter/settings/config_file.h"

namespace qv::painter {

class SettingsEditors {
public:
    SettingsEditors(Siblings& siblings, Document& document, ConfigFile& config, Messages& messages)
        : siblings_(siblings), document_(document), config_(config), messages_(messages) {}

    void edit_options();
    void define_error_file();

private:
    Siblings& siblings_;
    Document& document_;
    ConfigFile& config_;
    Messages& messages_;
};

}  // namespace qv::painter
