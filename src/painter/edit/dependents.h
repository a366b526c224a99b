// What goes with an object that is deleted: the references that other objects hold to it, which the person may keep
// it for, and what the dialogs, its notebook's pages, its menu bar and its sample keep of it.
#pragma once

#include <optional>
#include <vector>

#include "interfaces/fem_records.h"
#include "painter/clients/clients.h"
#include "painter/clients/sibling_programs.h"
#include "painter/messages/messages.h"

namespace qv::painter {

class Dependents {
public:
    Dependents(HeapService& heaps, Clients& clients, SiblingPrograms& siblings, Messages& messages,
               const CurrentObject& current)
        : heaps_(heaps), clients_(clients), siblings_(siblings), messages_(messages), current_(current) {}

    /// Of the current object. Also drops what its own dialog refers to; `clearing`, its window is being cleared and
    /// the dialogs stay. False when the person keeps it.
    bool may_delete(bool clearing);
    /// Of the members of the current selection: the controls among them that go, none when the person keeps them.
    std::optional<std::vector<SelectionEntry>> may_delete_members();
    /// Of the current object, without asking: what nothing refers to by name may still refer to others.
    void drop_own_dialog() { drop_dialog_dependencies(false); }
    /// A notebook's pages go with it, and so must the dialogs that the screenset keeps for them.
    void drop_page_dialogs(GuiHandle notebook);
    void remove_menu_bar();
    /// The sample that shows a user control of a class above the plain one.
    void remove_sample();

private:
    bool is_referred_to(const std::string& name);
    void drop_dialog_dependencies(bool clearing);
    void drop_dialogs_of_notebooks_in(StoreHandle window);

    HeapService& heaps_;
    Clients& clients_;
    SiblingPrograms& siblings_;
    Messages& messages_;
    const CurrentObject& current_;
};

}  // namespace qv::painter
