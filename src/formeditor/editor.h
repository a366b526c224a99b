// Builds the form editor's features, and hands each function code to the one that serves it.
#pragma once

#include "formeditor/controls/control_copier.h"
#include "formeditor/controls/control_functions.h"
#include "formeditor/controls/order_functions.h"
#include "formeditor/kinds/bitmaps.h"
#include "formeditor/kinds/buttons.h"
#include "formeditor/kinds/entry_fields.h"
#include "formeditor/kinds/group_boxes.h"
#include "formeditor/kinds/list_boxes.h"
#include "formeditor/kinds/multi_line_fields.h"
#include "formeditor/kinds/ole_objects.h"
#include "formeditor/kinds/page_functions.h"
#include "formeditor/kinds/scroll_bars.h"
#include "formeditor/kinds/selection_boxes.h"
#include "formeditor/kinds/type_changer.h"
#include "formeditor/selection/font_functions.h"
#include "formeditor/selection/selection_functions.h"
#include "formeditor/selection/selection_layout.h"
#include "formeditor/texts/text_functions.h"
#include "formeditor/windows/message_boxes.h"
#include "formeditor/windows/window_functions.h"
#include "formeditor/windows/window_geometry.h"
#include "formeditor/windows/window_list.h"
#include "formeditor/workspace_functions.h"

namespace qv::formeditor {

// Owns the features of the form editor, one object each, all built on one `surface_`. Members are
// constructed from top to bottom and wired together through their initialisers, so a new feature
// has to stand below those that it is handed.
class Editor {
public:
    Editor(Runtime& runtime, Loadable<Store>& store);

    // The result goes into `call.block`: the status, and the box and offset of the current object.
    void perform(const Call& call);

    // For making names without a function code; such a use does not pass through `perform`.
    const DefaultNames& names() const { return surface_.names; }
    // Lets windows be hidden, set aside and restored without a function code. `perform` releases
    // the store by itself, but work done through this reference does not, so `release_store` has
    // to follow changes to stored data.
    WindowList& window_list() { return window_list_; }
    /// Ends every call: the store has all changes, and others are free to use it.
    FemStatus release_store();

private:
    // Expects a code that `function_meant_by` has already settled.
    FemStatus dispatch(FemFunction function, const Call& call);
    FemStatus general(FemFunction function, const Call& call);
    FemStatus all_windows(FemFunction function, const Call& call);
    FemStatus window(FemFunction function, const Call& call);
    FemStatus dialog_or_message_box(FemFunction function, const Call& call);
    FemStatus text(FemFunction function, const Call& call);
    FemStatus selection(FemFunction function, const Call& call);
    /// What a section of controls does beyond, or instead of, the road that they all share.
    FemStatus control(FemFunction function, const Call& call);
    // Throws if the function is not in the table of common operations.
    FemStatus common_control(FemFunction function, const Call& call);
    FemStatus terminate();
    FemStatus reselect(FemParmBlock& block);
    FemStatus initialise(const Call& call);
    FemStatus ole_object(FemFunction function, const Call& call);

    // Stands first because every member below is constructed with it.
    Surface surface_;
    ControlBuilder builder_{surface_};
    WindowTexts texts_{surface_};
    // Gets the control builder before any kind is registered; the constructor adds the kinds once
    // the objects below exist.
    WindowBuilder window_builder_{surface_, builder_, texts_};
    Selector selector_{surface_, builder_, texts_};

    Buttons buttons_{surface_};
    ScrollBars scroll_bars_{surface_};
    Bitmaps bitmaps_{surface_};
    EntryFields entry_fields_{surface_};
    MultiLineFields multi_line_fields_{surface_};
    SelectionBoxes selection_boxes_{surface_};
    ListBoxes list_boxes_{surface_};
    GroupBoxes group_boxes_{surface_};
    UserControls user_controls_{surface_};
    // Declared before `notebooks_`, which is constructed with it.
    NotebookPages pages_{surface_, window_builder_};
    Notebooks notebooks_{surface_, pages_};
    OleObjects ole_objects_{surface_};

    WorkspaceFunctions workspace_{surface_, notebooks_, selector_};
    WindowList window_list_{surface_, window_builder_, texts_, selector_};
    WindowFunctions windows_{surface_, window_builder_, builder_, texts_, selector_};
    WindowAttributes window_attributes_{surface_, window_builder_, selector_};
    WindowGeometry window_geometry_{surface_, selector_};
    MessageBoxes message_boxes_{surface_, selector_};
    ControlFunctions controls_{surface_, builder_, selector_};
    ControlCopier copier_{surface_, builder_, selector_};
    // Is handed `user_controls_` and `window_attributes_` besides the builder and the selector, so
    // it must stay below them.
    TypeChanger type_changer_{surface_, builder_, user_controls_, window_attributes_, selector_};
    OrderFunctions order_{surface_, selector_};
    PageFunctions page_functions_{surface_, notebooks_, pages_, selector_};
    TextFunctions text_functions_{surface_, texts_, selector_};
    SelectionFunctions selection_{surface_, selector_};
    SelectionLayout layout_{surface_, selector_};
    FontFunctions fonts_{surface_, builder_, texts_, selector_};
};

}  // namespace qv::formeditor
