// Deletes what is current, or everything in the current window, without leaving anything that refers to it.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/pointer.h"
#include "painter/clients/sibling_programs.h"
#include "painter/core/messaging.h"
#include "painter/core/selection.h"
#include "painter/files/first_window.h"
#include "painter/siblings/definition_editors.h"

namespace qv::painter {

class Deletion {
public:
    Deletion(Runtime& runtime, Clients& clients, SiblingPrograms& siblings, Messaging& messaging, Selection& selection,
             FileState& file, FirstWindow& first_window, DefinitionEditors& definition_editors)
        : runtime_(runtime),
          clients_(clients),
          siblings_(siblings),
          messaging_(messaging),
          selection_(selection),
          file_(file),
          first_window_(first_window),
          definition_editors_(definition_editors) {}

    /// Asks first, and asks again when other objects refer to it.
    void delete_current();
    /// Everything in the current window; `unchecked` does not look for references to what it holds.
    void clear_window(bool unchecked);

private:
    /// Also drops what the object's own dialog refers to. False when the person keeps it.
    bool may_delete(bool asked_already = false);
    bool may_delete_members();
    /// A notebook's pages go with it, and so must the dialogs that the screenset keeps for them.
    void drop_page_dialogs(GuiHandle notebook);
    bool is_referred_to(const std::string& name);
    void drop_dialog_dependencies();
    void remove_current();
    void remove_user_control();
    /// `replace`: the first window was deleted.
    void choose_next_first_window(bool replace);

    Runtime& runtime_;
    Clients& clients_;
    SiblingPrograms& siblings_;
    Messaging& messaging_;
    Selection& selection_;
    FileState& file_;
    FirstWindow& first_window_;
    DefinitionEditors& definition_editors_;
    bool clearing_ = false;
};

}  // namespace qv::painter
