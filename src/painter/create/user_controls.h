// What a new user control needs beyond any other control: a master field to live in, and a look for its class.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/sibling_programs.h"
#include "painter/core/messaging.h"
#include "painter/create/activex_controls.h"
#include "painter/create/new_objects.h"
#include "painter/selection/control_selection.h"
#include "painter/siblings/definition_editors.h"

namespace qv::painter {

class UserControls {
public:
    UserControls(Clients& clients, SiblingPrograms& siblings, Messaging& messaging, NewObjects& new_objects,
                 ActivexControls& activex, DefinitionEditors& editors)
        : clients_(clients),
          siblings_(siblings),
          messaging_(messaging),
          new_objects_(new_objects),
          activex_(activex),
          editors_(editors) {}

    /// An empty one, of the class that the palette asks for.
    std::optional<Target> make(GuiHandle window);
    /// Puts into it what its class shows. It must be current.
    bool furnish(const Target& control);

    /// Lets the person choose an ActiveX control for the palette.
    void offer_activex(GuiHandle window);

private:
    bool has_suitable_field();
    bool add_sample(GuiHandle control, std::uint32_t control_class);

    Clients& clients_;
    SiblingPrograms& siblings_;
    Messaging& messaging_;
    NewObjects& new_objects_;
    ActivexControls& activex_;
    DefinitionEditors& editors_;
    std::string activex_class_;  ///< Of the control being made; empty for any other user control.
};

}  // namespace qv::painter
