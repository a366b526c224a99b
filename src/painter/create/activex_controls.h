// The painter's side of ActiveX controls: making one inside a user control's window, and carrying its saved data
// from the ActiveX support through a shared block and a heap into the form editor, and so into the screenset.
#pragma once

#include "painter/clients/form_editor_client.h"
#include "painter/messages/messages.h"
#include "painter/siblings/sibling_programs.h"
#include "painter/state/current_object.h"
#include "painter/state/file_state.h"
#include "painter/state/notices.h"

namespace qv::painter {

class ActivexControls {
public:
    /// The property viewer follows the selection, and whatever a control holds is stored before each save.
    ActivexControls(Runtime& runtime, SiblingPrograms& siblings, FormEditorClient& editor, FileState& file,
                    Messages& messages, Screens& screens, const CurrentObject& current, Notices& notices);

    /// Makes the control of the class in the user control's window, and stores its data and its text. False when
    /// it could not be made or stored; the caller then removes the user control.
    bool create(GuiHandle window, GuiHandle control, std::string_view class_name);
    /// After the control may have changed, which it tells by its size: 0 stores nothing.
    bool save_data(GuiHandle window, GuiHandle control, std::string_view class_name, std::uint32_t size);

private:
    /// `class_name` gives the control its text; without one it keeps what it has.
    FemStatus store(GuiHandle window, GuiHandle control, std::string_view class_name, HeapId heap, std::uint32_t size);
    /// The size of its saved data, 0 for a control that is not an ActiveX control.
    std::uint32_t measure(GuiHandle control);
    void follow_selection();
    void collect();

    Runtime& runtime_;
    SiblingPrograms& siblings_;
    FormEditorClient& editor_;
    FileState& file_;
    Messages& messages_;
    Screens& screens_;
    const CurrentObject& current_;
    /// Each ActiveX control that was made or selected, with its window: those whose data may have changed.
    std::map<GuiHandle, GuiHandle> known_;
};

}  // namespace qv::painter
