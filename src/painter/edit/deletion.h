// Deletes what is current, or everything in the current window, without leaving anything that refers to it. It
// needs ten collaborators because each of the selection, the first window, the open dialog editor and the file state
// keeps something of the object that goes, besides the form editor, the questions and the wait pointer.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/pointer.h"
#include "painter/core/messaging.h"
#include "painter/core/selection.h"
#include "painter/edit/dependents.h"
#include "painter/files/first_window.h"
#include "painter/siblings/definition_editors.h"

namespace qv::painter {

class Deletion {
public:
    Deletion(Clients& clients, Messaging& messaging, Selection& selection, FileState& file, FirstWindow& first_window,
             DefinitionEditors& definition_editors, Dependents& dependents)
        : clients_(clients),
          messaging_(messaging),
          selection_(selection),
          file_(file),
          first_window_(first_window),
          definition_editors_(definition_editors),
          dependents_(dependents) {}

    /// Asks first, and asks again when other objects refer to it.
    void delete_current();
    /// Everything in the current window; `unchecked` does not look for references to what it holds.
    void clear_window(bool unchecked);

private:
    void remove_current();

    Clients& clients_;
    Messaging& messaging_;
    Selection& selection_;
    FileState& file_;
    FirstWindow& first_window_;
    DefinitionEditors& definition_editors_;
    Dependents& dependents_;
};

}  // namespace qv::painter
