// The typed way to the form editor `fem`. Values travel in its block from call to call, so there is one of these.
#pragma once

#include "interfaces/fem_parm_block.h"
#include "interfaces/gui_geometry.h"
#include "painter/clients/screens.h"
#include "painter/state/current_object.h"
#include "painter/state/kinds.h"

namespace qv::painter {

template <typename T>
using EditorResult = Result<T, FemStatus>;

/// What the form editor says about the object on which it has acted.
struct EditorObject {
    GuiHandle handle{};
    GuiHandle parent{};
    StoreHandle record = 0;
    std::string name;
    FemObjectType type{};
    std::uint8_t font_index = 0;
    SelectionHeaps heaps;
    bool answer = false;  ///< Of the functions that answer a question.
};

/// What the painter keeps of an object's attributes.
struct ObjectFacts {
    ObjectKind kind = ObjectKind::unknown;
    std::string text;
    std::uint8_t control_class = 0;
    bool has_menu_bar = false;
};

struct EditorSetUp {
    std::uint32_t instance = 0;
    GuiHandle area{};  ///< Where the workspace is made.
    GuiSize area_size;
    GuiHandle dialog_reference{};
    GuiHandle verb_menu{};
    SampleTexts samples;
    char sample_character = 'X';
    std::uint8_t sample_length = 0;
    bool notebooks = false;
    bool ole = false;
    bool window_extensions = false;
};

class FormEditorClient {
public:
    FormEditorClient(Runtime& runtime, Screens& screens, Messages& messages)
        : runtime_(runtime), screens_(screens), messages_(messages) {}

    /// Stops the painter when there is no form editor. Until then, as in a batch run, calls do nothing.
    InitialisationArea start(const EditorSetUp& set_up);
    void stop();
    GuiHandle workspace() const { return workspace_; }

    /// Shows a failure. The person's giving up is one too, but needs no message.
    bool check(FemStatus status);
    template <typename T>
    bool check(const EditorResult<T>& result) {
        return check(result.error());
    }

    /// For the functions that have no method here. Their further inputs and results are in `block`.
    FemStatus call(FemFunction function, Bytes second = {}, Bytes third = {}, Bytes fourth = {});
    EditorResult<EditorObject> act(FemFunction function, GuiHandle object, GuiHandle parent, Bytes second = {},
                                   Bytes third = {}, Bytes fourth = {});
    FemParmBlock& block() { return block_; }
    /// Of what is current, as the last call left it.
    const FemGeometry& geometry() const { return block_.geometry; }

    /// Around whatever else reads or changes the screenset. `reselect` gives the current object's record.
    void deselect() { call(FemFunction::deselect); }
    StoreHandle reselect();

    GridArea grid();
    void set_grid(std::uint16_t x, std::uint16_t y);
    void set_name_prefixes(FemNamePrefixes prefixes);
    void set_size_permissions(std::span<const Flag> by_kind);

    /// The name that the next object of the kind would get.
    std::string propose_name(ObjectKind kind);
    std::string name_of_window(GuiHandle window);
    bool is_ole_container(GuiHandle window);

    EditorResult<EditorObject> show_window(StoreHandle record);
    FemStatus record_window_change(GuiHandle window, const WindowDetail& change);

    /// `kind` may be either scroll bar, and the facts say which it is.
    EditorResult<ObjectFacts> read(ObjectKind kind, GuiHandle object, GuiHandle parent);
    EditorResult<EditorObject> select(ObjectKind kind, GuiHandle object, GuiHandle parent);
    EditorResult<EditorObject> select_by_record(StoreHandle record, GuiHandle window);
    /// `by_window`: a text is named by its window instead of being the one that was last found or made.
    EditorResult<EditorObject> toggle(ObjectKind kind, GuiHandle object, GuiHandle parent, bool add_only,
                                      bool by_window);
    EditorResult<EditorObject> select_area(GuiHandle window, RectangleMode mode, GuiPoint start, DragCorner corner);

    /// `GuiHandle::none` when there is none at the point.
    GuiHandle text_at(GuiHandle window, GuiPoint point);
    GuiHandle group_box_at(GuiHandle window, GuiPoint point);

private:
    Runtime& runtime_;
    Screens& screens_;
    Messages& messages_;
    FemParmBlock block_;
    GuiHandle workspace_{};
    bool started_ = false;
};

}  // namespace qv::painter
