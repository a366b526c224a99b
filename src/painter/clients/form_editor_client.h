// The typed way to the form editor `fem`. Values travel in its block from call to call, so there is one of these.
#pragma once

#include "interfaces/fem_parm_block.h"
#include "interfaces/gui_geometry.h"
#include "interfaces/lat2_control_records.h"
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
    // What the property sheets read and change of an object.
    // A get fills the records given with the object's attributes, and answers what the form editor keeps of its kind
    // besides. An apply takes the records back, as the object's dialog has changed them.

    /// The name under which an apply leaves the object, and whether its text is new.
    struct ObjectChange {
        std::string_view name;
        bool text_changed = false;
    };
    /// The data that an ActiveX control keeps, in a heap from offset 1. None for a control without.
    struct SavedControlData {
        HeapId heap = HeapId::none;
        std::uint32_t length = 0;
    };

    FemStatus get_button(const CurrentObject& button, Lat2ButtonRecord& record, Text<256>& label, FieldBinding& field);
    /// `field` only for a check box: the others leave the binding as it is.
    FemStatus apply_button(const CurrentObject& button, const ObjectChange& change, Lat2ButtonRecord& record,
                           Text<256>& label, const std::optional<FieldBinding>& field = std::nullopt);
    FemStatus apply_text(const CurrentObject& text, const ObjectChange& change, Text<256>& words);
    FemStatus get_group_box(const CurrentObject& box, Text<256>& title);
    FemStatus apply_group_box(const CurrentObject& box, const ObjectChange& change, Text<256>& title);
    /// The saved data comes in a heap of its own, which the caller closes.
    FemStatus get_user_control(const CurrentObject& control, Text<256>& text, FieldBinding& field,
                               SavedControlData& saved);
    FemStatus apply_user_control(const CurrentObject& control, const ObjectChange& change, Text<256>& text,
                                 const FieldBinding& field, SavedControlData saved);

    FemStatus get_entry_field(const CurrentObject& field, Lat2FieldRecord& record, FemListArea& picture,
                              Text<256>& text, FieldArea& format);
    FemStatus apply_entry_field(const CurrentObject& field, const ObjectChange& change, Lat2FieldRecord& record,
                                FemListArea& picture, Text<256>& text, const FieldArea& format);
    FemStatus get_selection_box(const CurrentObject& box, Lat2SelectionBoxRecord& record, FemListArea& picture,
                                FemItemBuffer& items, FieldArea& format);
    FemStatus apply_selection_box(const CurrentObject& box, const ObjectChange& change, Lat2SelectionBoxRecord& record,
                                  FemListArea& picture, FemItemBuffer& items, const FieldArea& format);
    FemStatus get_multi_line_field(const CurrentObject& field, Lat2FieldRecord& record, FieldArea& format);
    FemStatus apply_multi_line_field(const CurrentObject& field, const ObjectChange& change, Lat2FieldRecord& record,
                                     const FieldArea& format);
    /// `columns` is the heap of the column records. An apply without one leaves the stored columns alone.
    FemStatus get_list_box(const CurrentObject& list, HeapId columns, Lat2ListRecord& record, FemItemBuffer& items,
                           ListBoxArea& area);
    FemStatus apply_list_box(const CurrentObject& list, const ObjectChange& change, HeapId columns,
                             Lat2ListRecord& record, FemItemBuffer& items, const ListBoxArea& area);
    FemStatus get_scroll_bar(const CurrentObject& bar, Lat2ScrollBarRecord& record, ScrollRange& range);
    FemStatus apply_scroll_bar(const CurrentObject& bar, const ObjectChange& change, Lat2ScrollBarRecord& record,
                               const ScrollRange& range);

    FemStatus get_window(const CurrentObject& window, Lat2ObjectRecord& record, Text<256>& title, WindowArea& area);
    FemStatus apply_window(const CurrentObject& window, const ObjectChange& change, Lat2ObjectRecord& record,
                           Text<256>& title, const WindowArea& area);
    FemStatus get_dialog_box(const CurrentObject& box, DialogBoxRecord& record, Text<256>& title, WindowArea& area);
    FemStatus apply_dialog_box(const CurrentObject& box, const ObjectChange& change, DialogBoxRecord& record,
                               Text<256>& title, const WindowArea& area);
    /// `stored` is the box's record, which a message box has no window to give.
    FemStatus get_message_box(const CurrentObject& box, FemMessageBoxRecord& record, Text<255>& title,
                              Text<255>& message, StoreHandle& stored, Text<34>& parent_name);
    FemStatus apply_message_box(const CurrentObject& box, const ObjectChange& change, FemMessageBoxRecord& record,
                                Text<255>& title, Text<255>& message, const Text<34>& parent_name);

    FemStatus get_bitmap(const CurrentObject& bitmap, Text<30>& picture, FieldBinding& field);
    FemStatus apply_bitmap(const CurrentObject& bitmap, const ObjectChange& change, const Text<30>& picture,
                           const FieldBinding& field);
    /// Before the dialog of a bitmap that is yet to be made: what the form editor said of the last one is forgotten.
    void forget_bitmap();
    /// `bitmap` names its window. The person places the new one.
    FemStatus create_bitmap(const CurrentObject& bitmap, const ObjectChange& change, const Text<30>& picture,
                            const FieldBinding& field);

    FemStatus get_notebook(const CurrentObject& notebook, NotebookArea& area);
    FemStatus apply_notebook(const CurrentObject& notebook, const ObjectChange& change, NotebookArea& area);
    /// The page records are in `pages` from offset 1. After an apply each new page's record there is as made.
    FemStatus list_pages(GuiHandle notebook, GuiHandle window, HeapId pages);
    FemStatus apply_pages(GuiHandle notebook, GuiHandle window, HeapId pages, std::uint16_t count);
    /// `in_notebook`: the form editor has answered the notebook that holds the page.
    FemStatus get_page(const CurrentObject& page, NotebookPageRecord& record, bool& in_notebook);
    FemStatus apply_page(const CurrentObject& page, const ObjectChange& change, NotebookPageRecord& record);

    // The OLE functions take the area as their further record too, and `area` follows what they answer.
    FemStatus get_ole(const CurrentObject& object, OleArea& area, Text<128>& type_name);
    FemStatus get_ole_type(const CurrentObject& object, OleArea& area, Text<128>& type_name);
    FemStatus edit_ole_links(const CurrentObject& object, OleArea& area, Text<128>& type_name);
    FemStatus insert_ole_object(const CurrentObject& object, OleArea& area, Text<128>& type_name);
    FemStatus empty_ole_site(const CurrentObject& object, OleArea& area, Text<128>& type_name);
    FemStatus apply_ole(const CurrentObject& object, const ObjectChange& change, const OleArea& area,
                        Text<128>& type_name);

    /// After an apply: the object's real window, which may be a new one.
    GuiHandle changed_object() const { return block_.object; }

private:
    FemStatus get_attributes(const CurrentObject& object, Bytes own, Bytes second = {}, Bytes third = {});
    FemStatus apply_attributes(FemFunction function, const CurrentObject& object, const ObjectChange& change, Bytes own,
                               Bytes second = {}, Bytes third = {});
    FemStatus act_on_ole(FemFunction function, const CurrentObject& object, OleArea& area, Text<128>& type_name);
    /// Of windows and dialog boxes.
    template <typename Record>
    FemStatus get_titled(const CurrentObject& object, Record& record, Text<256>& title, WindowArea& area);
    template <typename Record>
    FemStatus apply_titled(FemFunction function, const CurrentObject& object, const ObjectChange& change,
                           Record& record, Text<256>& title, const WindowArea& area);
    // The end of what the property sheets read and change.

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
