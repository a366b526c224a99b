// What the person can do with the current ActiveX control beyond painting it: run one of its verbs, from the
// painter's menu or its own, and hand it to the clipboard.
#pragma once

#include "painter/clients/clients.h"
#include "painter/create/activex_controls.h"
#include "painter/siblings/definition_editors.h"
#include "platform/gui_client.h"

namespace qv::painter {

class ActivexVerbs {
public:
    ActivexVerbs(ProgramTable& programs, SiblingPrograms& siblings, Clients& clients, const CurrentObject& current,
                 DefinitionEditors& editors, ActivexControls& activex)
        : programs_(programs),
          gui_(programs),
          siblings_(siblings),
          clients_(clients),
          current_(current),
          editors_(editors),
          activex_(activex) {}

    /// The verb that the person picked from the current control's menu. Anything but an ActiveX control is only
    /// read back.
    void run_verb();
    /// Hands the current ActiveX control's class to the program that puts it on the clipboard.
    void pass_to_clipboard();
    /// The menu of the current ActiveX control, with its verbs, at the pointer. False for any other object, and for
    /// a control without verbs.
    bool show_verb_menu();

private:
    /// The class of the current control when it is an ActiveX control; the painter's block then says so too.
    std::optional<std::string> current_class(bool with_saved_data);
    bool add_verbs(GuiHandle menu);

    ProgramTable& programs_;
    GuiClient gui_;
    SiblingPrograms& siblings_;
    Clients& clients_;
    const CurrentObject& current_;
    DefinitionEditors& editors_;
    ActivexControls& activex_;
};

}  // namespace qv::painter
