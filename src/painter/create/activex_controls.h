// The painter's side of ActiveX controls: making one inside a user control's window, and carrying its saved data
// from the ActiveX support through a shared block and a heap into the form editor, and so into the screenset. Its
// verbs and its property viewer are parts of their own.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/form_editor_client.h"
#include "painter/clients/sibling_programs.h"
#include "painter/core/messaging.h"
#include "painter/messages/messages.h"
#include "painter/siblings/definition_editors.h"
#include "painter/state/current_object.h"
#include "painter/state/file_state.h"
#include "painter/state/notices.h"
#include "platform/gui_client.h"

namespace qv::painter {

class ActivexControls {
public:
    /// Whatever a control holds is stored before each save.
    ActivexControls(Runtime& runtime, SiblingPrograms& siblings, FormEditorClient& editor, FileState& file,
                    Messaging& messaging);

    /// Makes the control of the class in the user control's window, and stores its data and its text. False when
    /// it could not be made or stored; the caller then removes the user control.
    bool create(GuiHandle window, GuiHandle control, std::string_view class_name);
    /// After the control may have changed, which it tells by its size: 0 stores nothing.
    bool save_data(GuiHandle window, GuiHandle control, std::string_view class_name, std::uint32_t size);

    /// As `create`, for a wizard that fills the screenset: a grid then takes the settings that suit one whose rows
    /// the application fills, and is stored only once its columns are defined.
    bool create_for_wizard(GuiHandle window, GuiHandle control, std::string_view class_name);
    /// Gives the grid made last its columns, from a wizard's list of `count` entries: each an 11-byte head whose
    /// last byte is the length of the heading that follows, and whose first is the column's number from 1. Reading
    /// stops at the end of `entries`. Then the grid is placed and stored.
    bool define_grid_columns(unsigned count, ConstBytes entries);

    /// The size of its saved data, 0 for a control that is not an ActiveX control.
    std::uint32_t measure(GuiHandle control);
    /// Its data may change from now on, and is stored before each save.
    void keep_track(GuiHandle control, GuiHandle window) { known_[control] = window; }

private:
    /// `class_name` gives the control its text; without one it keeps what it has.
    FemStatus store(GuiHandle window, GuiHandle control, std::string_view class_name, HeapId heap, std::uint32_t size);
    std::string class_of(GuiHandle window, GuiHandle control);
    /// What the control would save now; none when it cannot say.
    std::optional<ByteBuffer> fetch(GuiHandle control, std::uint32_t size);
    /// What the screenset holds for the control.
    ByteBuffer stored_data(GuiHandle window, GuiHandle control);
    enum class Keeping { first_data, again };
    /// The screenset takes the data, which changes it.
    bool keep(GuiHandle window, GuiHandle control, std::string_view class_name, ConstBytes data,
              Keeping keeping = Keeping::again);
    std::uint32_t make(GuiHandle window, GuiHandle control, std::string_view class_name);
    void collect();
    void bring_to_top(GuiHandle control);

    struct Made {
        GuiHandle window = GuiHandle::none;
        GuiHandle control = GuiHandle::none;
        std::string class_name;
    };

    Runtime& runtime_;
    SiblingPrograms& siblings_;
    FormEditorClient& editor_;
    FileState& file_;
    Messaging& messaging_;
    /// Each ActiveX control that was made or selected, with its window: those whose data may have changed.
    std::map<GuiHandle, GuiHandle> known_;
    Made made_;  ///< The control made last, whose grid a wizard may set up.
};

}  // namespace qv::painter
