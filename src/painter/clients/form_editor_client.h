// The typed way to the form editor `fem`. Values travel in its block from call to call, so there is one of these.
#pragma once

#include "interfaces/fem_parm_block.h"
#include "interfaces/gui_geometry.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/lat2_text_records.h"
#include "interfaces/lat2_window_records.h"
#include "interfaces/variable_data.h"
#include "painter/clients/new_object.h"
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

/// How `arrange` lines the selection up.
struct Arrangement {
    std::optional<ArrangeDirection> direction;  ///< None: the one used last, which decides the order of the objects.
    NativeFlags<SameSize> same_size;
    ArrangeSpacing spacing = ArrangeSpacing::keep;
    ArrangeAlignment alignment = ArrangeAlignment::none;
    std::uint16_t per_line = 0;         ///< The most objects in a column or row; 0 for no limit.
    bool keep_selection_order = false;  ///< The places are sorted instead of the objects.
};

/// A control in the tab order of its window, and how it stands in its group.
struct OrderedControl {
    EditorObject control;
    GroupState state{};
};

/// The data that an ActiveX control keeps, in a heap from offset 1. None for a control without.
struct SavedControlData {
    HeapId heap = HeapId::none;
    std::uint32_t length = 0;
};

/// What a read of a group box does with an ActiveX control's saved data.
enum class SavedData {
    left,           ///< Not asked for.
    handed_over,    ///< Opened in a heap of its own, which the caller closes.
    closed_unread,  ///< Opened as for a hand-over, and closed at once.
};

/// A group box's, user control's or ActiveX control's own record and text. An ActiveX control names its class in the
/// text.
struct GroupBoxContents {
    Lat2GroupBoxRecord record;
    Text<256> text;
    FieldBinding field;      ///< Not of a group box.
    SavedControlData saved;  ///< In: what an ActiveX control is to keep. Out: as the read was asked.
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

    /// Of what is current, as the last call left it.
    const FemGeometry& geometry() const { return block_.geometry; }
    /// After an apply: the object's real window, which may be a new one.
    GuiHandle changed_object() const { return block_.object; }

    /// Around whatever else reads or changes the screenset. `reselect` gives the current object's record.
    void deselect() { call(FemFunction::deselect); }
    StoreHandle reselect();

    // Settings of the surface.
    GridArea grid();
    void set_grid(std::uint16_t x, std::uint16_t y);
    void set_name_prefixes(FemNamePrefixes prefixes);
    void set_size_permissions(std::span<const Flag> by_kind);
    /// The name that the next object of the kind would get.
    std::string propose_name(ObjectKind kind);
    /// Whether building a window also creates its ActiveX controls.
    void set_live_activex(bool live) { block_.live_activex = live ? 1 : 0; }

    // The property sheets' reads and changes, kind by kind. A get fills the records given with the object's
    // attributes, and answers what the form editor keeps of its kind besides. An apply takes the records back, as the
    // object's dialog has changed them.

    /// The name under which an apply leaves the object, and whether its text is new.
    struct ObjectChange {
        std::string_view name;
        bool text_changed = false;
    };

    // Windows, dialog boxes and message boxes.
    EditorResult<EditorObject> show_window(StoreHandle record);
    EditorResult<EditorObject> next_window();
    /// By its window, or by its record when it may have none.
    EditorResult<EditorObject> hide_window(GuiHandle window);
    FemStatus hide_window_of_record(StoreHandle record);
    std::string name_of_window(GuiHandle window);
    FemStatus record_window_change(GuiHandle window, const WindowDetail& change);
    /// Removes what the window holds: everything, or its drawn texts alone.
    EditorResult<EditorObject> clear_window(GuiHandle window, bool texts_only);
    /// After an import: builds the windows whose records `heap` lists, or what they lack, and selects and answers
    /// what is built; the answer's handle is none when nothing is.
    EditorResult<EditorObject> rebuild_listed_windows(HeapId heap, std::uint16_t count);
    FemStatus close_all_windows() { return call(FemFunction::close_all_windows); }
    FemStatus hide_all_windows() { return call(FemFunction::hide_all_windows); }
    FemStatus show_all_windows() { return call(FemFunction::show_all_windows); }
    /// As top-level windows, or inside the workspace.
    FemStatus rebuild_windows(bool on_desktop) {
        return call(on_desktop ? FemFunction::rebuild_on_desktop : FemFunction::rebuild_in_workspace);
    }
    /// After the screenset's records have been renumbered.
    FemStatus retag_all_windows() { return call(FemFunction::window_retag_all); }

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

    // Objects of any kind.
    /// The facts that the selection and the status line show, for every kind alike: unlike a property sheet's get it
    /// names the object by its window alone. `kind` may be either scroll bar, and the facts say which it is.
    EditorResult<ObjectFacts> read(ObjectKind kind, GuiHandle object, GuiHandle parent);
    /// Lets the person place the new object in `parent`. Attributes that its records leave out start at 0.
    EditorResult<EditorObject> create(NewObject object, GuiHandle parent);
    /// Makes the object anew as another kind. `field_retyped`: the field that it shows has just become alphanumeric.
    EditorResult<EditorObject> change_kind(GuiHandle object, GuiHandle parent, FemObjectType to, Lat2FieldRecord size,
                                           FemListArea picture, bool field_retyped);
    /// The name and record, when given, also say which object it is.
    EditorResult<EditorObject> remove(ObjectKind kind, GuiHandle object, GuiHandle parent);
    EditorResult<EditorObject> remove(ObjectKind kind, GuiHandle object, GuiHandle parent, std::string_view name,
                                      StoreHandle record);
    /// A copy of the control at `place`, in the same window.
    EditorResult<EditorObject> copy_control(GuiHandle control, GuiHandle window, GuiPoint place);
    /// Of the current control: the list of what is stored beside its record. The rest of its data is not read.
    std::optional<VariableData> current_variable_data();

    // Buttons.
    FemStatus get_button(const CurrentObject& button, Lat2ButtonRecord& record, Text<256>& label, FieldBinding& field);
    /// `field` only for a check box: the others leave the binding as it is.
    FemStatus apply_button(const CurrentObject& button, const ObjectChange& change, Lat2ButtonRecord& record,
                           Text<256>& label, const std::optional<FieldBinding>& field = std::nullopt);

    // Group boxes, user controls and ActiveX controls, which the form editor keeps as one kind.
    EditorResult<GroupBoxContents> read_group_box(GuiHandle control, GuiHandle window,
                                                  SavedData saved_data = SavedData::left);
    /// The sheet's change. `field` and `saved` only for a user control: a group box has neither.
    FemStatus apply_group_box(const CurrentObject& control, const ObjectChange& change, Text<256>& text,
                              const std::optional<FieldBinding>& field = std::nullopt, SavedControlData saved = {});
    /// What an ActiveX control has saved, and its class text: the form editor keeps a copy of the data. Unlike
    /// `apply_group_box` it sets no name, binding or text flag, so the control keeps those that the read before left.
    EditorResult<EditorObject> keep_activex_data(GuiHandle control, GuiHandle window, GroupBoxContents contents);
    /// The innermost group box at the point; `GuiHandle::none` when there is none.
    GuiHandle group_box_at(GuiHandle window, GuiPoint point);

    // Entry fields, selection boxes and multi-line fields.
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

    // List boxes and scroll bars.
    /// `columns` is the heap of the column records. An apply without one leaves the stored columns alone.
    FemStatus get_list_box(const CurrentObject& list, HeapId columns, Lat2ListRecord& record, FemItemBuffer& items,
                           ListBoxArea& area);
    FemStatus apply_list_box(const CurrentObject& list, const ObjectChange& change, HeapId columns,
                             Lat2ListRecord& record, FemItemBuffer& items, const ListBoxArea& area);
    FemStatus get_scroll_bar(const CurrentObject& bar, Lat2ScrollBarRecord& record, ScrollRange& range);
    FemStatus apply_scroll_bar(const CurrentObject& bar, const ObjectChange& change, Lat2ScrollBarRecord& record,
                               const ScrollRange& range);

    // Bitmaps.
    FemStatus get_bitmap(const CurrentObject& bitmap, Text<30>& picture, FieldBinding& field);
    FemStatus apply_bitmap(const CurrentObject& bitmap, const ObjectChange& change, const Text<30>& picture,
                           const FieldBinding& field);
    /// Before the dialog of a bitmap that is yet to be made: what the form editor said of the last one is forgotten.
    void forget_bitmap();
    /// After that dialog, unlike `create`: `bitmap` names its window and the dialog's name. The person places it.
    FemStatus create_bitmap(const CurrentObject& bitmap, const ObjectChange& change, const Text<30>& picture,
                            const FieldBinding& field);

    // Notebooks and their pages.
    FemStatus get_notebook(const CurrentObject& notebook, NotebookArea& area);
    FemStatus apply_notebook(const CurrentObject& notebook, const ObjectChange& change, NotebookArea& area);
    /// The page records are in `pages` from offset 1. After an apply each new page's record there is as made.
    FemStatus list_pages(GuiHandle notebook, GuiHandle window, HeapId pages);
    FemStatus apply_pages(GuiHandle notebook, GuiHandle window, HeapId pages, std::uint16_t count);
    /// `in_notebook`: the form editor has answered the notebook that holds the page.
    FemStatus get_page(const CurrentObject& page, NotebookPageRecord& record, bool& in_notebook);
    FemStatus apply_page(const CurrentObject& page, const ObjectChange& change, NotebookPageRecord& record);
    /// Answers the notebook that is left.
    EditorResult<EditorObject> delete_page(GuiHandle page);

    // Drawn texts.
    FemStatus apply_text(const CurrentObject& text, const ObjectChange& change, Text<256>& words);
    /// `GuiHandle::none` when there is none at the point.
    GuiHandle text_at(GuiHandle window, GuiPoint point);
    FemStatus refresh_text_background() { return call(FemFunction::text_refresh_background); }
    FemStatus reload_texts() { return call(FemFunction::reload_texts); }

    // Selection.
    EditorResult<EditorObject> select(ObjectKind kind, GuiHandle object, GuiHandle parent);
    EditorResult<EditorObject> select_by_record(StoreHandle record, GuiHandle window);
    /// `by_window`: a text is named by its window instead of being the one that was last found or made.
    EditorResult<EditorObject> toggle(ObjectKind kind, GuiHandle object, GuiHandle parent, bool add_only,
                                      bool by_window);
    EditorResult<EditorObject> select_area(GuiHandle window, RectangleMode mode, GuiPoint start, DragCorner corner);
    bool selection_contains(GuiHandle object, GuiHandle window);
    FemStatus deselect_all() { return call(FemFunction::deselect_all); }

    // Moving, sizing and arranging.
    EditorResult<EditorObject> move(ObjectKind kind, GuiHandle object, GuiHandle window);
    /// `edges` follow the pointer; none means the right and bottom ones.
    EditorResult<EditorObject> size(ObjectKind kind, GuiHandle object, GuiHandle window, TrackFlags edges);
    /// The person drags the outline of a copy, in `window` (none: on the surface), from `outline` or else from the
    /// current object. Answers how far it was dragged.
    EditorResult<GuiPoint> drag_copy(GuiHandle window, std::optional<FemGeometry> outline = std::nullopt);
    /// The same for a copy of the whole window.
    EditorResult<GuiPoint> drag_window_copy(GuiHandle window);
    EditorResult<EditorObject> arrange(GuiHandle object, GuiHandle window, const Arrangement& how);
    EditorResult<EditorObject> centre(GuiHandle object, GuiHandle window, CentreAxis axis);
    /// Takes back the last move, size, centring or arrangement of the selection.
    EditorResult<EditorObject> undo_arrangement(GuiHandle object, GuiHandle window);
    EditorResult<EditorObject> bring_to_front(GuiHandle object, GuiHandle window);
    EditorResult<EditorObject> send_to_back(GuiHandle object, GuiHandle window);
    /// Where the current object now stands, for `geometry()` and the next call: a sample chooses its own place.
    void set_geometry(const FemGeometry& placed) { block_.geometry = placed; }

    // Tab order and groups.
    /// The control after `after` in the window's order; the first one, after none.
    EditorResult<OrderedControl> next_control(GuiHandle after, GuiHandle window);
    /// Moves the control, or the whole group that it leads, to `place` as seen from `reference`.
    EditorResult<EditorObject> reorder(GuiHandle object, GuiHandle reference, OrderPlace place, bool whole_group);
    /// Makes a group of what is selected in the window.
    EditorResult<EditorObject> define_group(GuiHandle window);
    /// The members stay where they are.
    EditorResult<EditorObject> dissolve_group(GuiHandle group, GuiHandle window);
    bool is_grouped(GuiHandle object, GuiHandle window);

    // Embedded objects. The sheet's get, type and apply pass the object's area as their further record; a get answers
    // in `area`.
    FemStatus get_ole(const CurrentObject& object, OleArea& area, Text<128>& type_name);
    FemStatus get_ole_type(const CurrentObject& object, OleArea& area, Text<128>& type_name);
    FemStatus apply_ole(const CurrentObject& object, const ObjectChange& change, const OleArea& area,
                        Text<128>& type_name);
    bool is_ole_container(GuiHandle window);
    EditorResult<EditorObject> edit_ole_links(GuiHandle window);
    /// `area`: the object's attributes, which name the file of an object kept in one, and the file that a failure
    /// reports.
    EditorResult<EditorObject> insert_into_ole_object(GuiHandle object, GuiHandle window, const OleArea& area = {});
    EditorResult<EditorObject> empty_ole_object(GuiHandle object, GuiHandle window, const OleArea& area = {});
    EditorResult<EditorObject> load_ole_object(GuiHandle object, GuiHandle window, std::string_view file_name);
    /// `document` names the object's document; its verbs are offered from `menu`.
    EditorResult<EditorObject> offer_ole_verbs(GuiHandle object, GuiHandle window, OleArea document, GuiHandle menu);
    /// What the object's server has saved or closed with.
    EditorResult<EditorObject> keep_ole_data(GuiHandle object, GuiHandle window);
    EditorResult<EditorObject> take_ole_extents(GuiHandle object, GuiHandle window);

    // Fonts.
    /// Gives the current object, or every selected one, the font. Answers its index in the object's font index.
    EditorResult<EditorObject> apply_font(GuiHandle object, GuiHandle window, Lat2FontRecord font,
                                          std::string_view style_name);
    /// The font that new objects get. Answers its index in the object's font index.
    EditorResult<EditorObject> define_font(Lat2FontRecord font, std::string_view style_name);

private:
    /// One call of the form editor: the block, then the further records that the function takes.
    FemStatus call(FemFunction function, Bytes second = {}, Bytes third = {}, Bytes fourth = {});
    EditorResult<EditorObject> act(FemFunction function, GuiHandle object, GuiHandle parent, Bytes second = {},
                                   Bytes third = {}, Bytes fourth = {});
    EditorResult<GuiPoint> track_copy();

    /// A property sheet's get and apply, of the object and under the change given.
    FemStatus get_attributes(const CurrentObject& object, Bytes own, Bytes second = {}, Bytes third = {});
    FemStatus apply_attributes(FemFunction function, const CurrentObject& object, const ObjectChange& change, Bytes own,
                               Bytes second = {}, Bytes third = {});
    /// Of windows and dialog boxes.
    template <typename Record>
    FemStatus get_titled(const CurrentObject& object, Record& record, Text<256>& title, WindowArea& area);
    template <typename Record>
    FemStatus apply_titled(FemFunction function, const CurrentObject& object, const ObjectChange& change,
                           Record& record, Text<256>& title, const WindowArea& area);

    /// The area in the block is also the further record, so that what the form editor answers there is in both.
    FemStatus read_ole(FemFunction function, const CurrentObject& object, OleArea& area, Text<128>& type_name);
    /// `shared`: the area also stands in the block, as the functions that change the object read it there.
    EditorResult<EditorObject> act_on_ole(FemFunction function, GuiHandle object, GuiHandle window, OleArea area,
                                          bool shared);

    Runtime& runtime_;
    Screens& screens_;
    Messages& messages_;
    FemParmBlock block_;
    GuiHandle workspace_{};
    bool started_ = false;
};

}  // namespace qv::painter
