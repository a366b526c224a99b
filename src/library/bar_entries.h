// The bar controls, and their names in the table of programs.
#pragma once

#include "controls/bars/bar_template.h"
#include "controls/bars/common_tool_bar.h"
#include "controls/bars/control_class_bar.h"
#include "controls/bars/status_bar_control.h"
#include "runtime/loadable.h"

namespace qv {

/// One bar of the template, with all its entries.
class BarProgram {
public:
    BarProgram(Runtime& runtime, DesktopLoader& desktop, controls::BarDefinition definition);

private:
    controls::BarDefinition definition_;
    Loadable<BarTemplate> bar_;
};

class BarPrograms {
public:
    BarPrograms(Runtime& runtime, DesktopLoader& desktop);

private:
    BarProgram tool_bar_;
    BarProgram action_bar_;
    BarProgram palette_;
    Loadable<StatusBarControl> status_bar_;
    Loadable<ControlClassBar> control_classes_;
    Loadable<CommonToolBar> common_tool_bar_;
};

}  // namespace qv
