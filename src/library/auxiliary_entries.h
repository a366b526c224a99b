// The auxiliary programs: the help browser, the wizard services, and the colour and option dialogs.
#pragma once

#include "auxiliary/colours/color_dialog.h"
#include "auxiliary/editors/data_definition.h"
#include "auxiliary/editors/dialog_editor.h"
#include "auxiliary/editors/menu_editor.h"
#include "auxiliary/help/help_browser.h"
#include "auxiliary/wizard/wizard_services.h"

namespace qv {

class AuxiliaryPrograms {
public:
    AuxiliaryPrograms(Runtime& runtime, Loadable<Database>& database);
    ~AuxiliaryPrograms();

private:
    ProgramTable& programs_;
    Loadable<HelpBrowser> browser_;
    Loadable<WizardServices> wizard_services_;
    Loadable<ColorDialog> color_dialog_;
    Loadable<DataDefinition> data_definition_;
    Loadable<DialogEditor> dialog_editor_;
    Loadable<MenuEditor> menu_editor_;
};

}  // namespace qv
