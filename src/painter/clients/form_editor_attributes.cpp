// What the property sheets read and change of an object, through the kind's own functions of the form editor.
#include "interfaces/lat2_text_records.h"
#include "painter/clients/form_editor_client.h"

namespace qv::painter {
namespace {

// The records carry a text's length apart from its characters. The texts measured here have room
// for 256 characters at most, so the count fits in sixteen bits.
template <std::size_t N>
std::uint16_t length_of(const Text<N>& text) {
    return static_cast<std::uint16_t>(text.view().size());
}

}  // namespace

// The common path of the readers: the kind picks the function and type code, and the answer
// arrives in the caller's areas and in the block. A reader that wants something from the block
// copies it out straight afterwards, because the next call overwrites it. The copies are made
// whatever the status is, so callers must look at the status before they use them.
FemStatus FormEditorClient::get_attributes(const CurrentObject& object, Bytes own, Bytes second, Bytes third) {
    const KindInfo& kind = info_of(object.kind);
    block_.object_type = kind.type;
    block_.name = object.name;
    return act(kind.get, object.handle, object.window.handle, own, second, third).error();
}

// The common path of the writers. The caller fills the block's kind area first, because this
// method sets only the fields that the kinds share. The function is passed in, not looked up, as
// one kind can be applied through another's function.
FemStatus FormEditorClient::apply_attributes(FemFunction function, const CurrentObject& object,
                                             const ObjectChange& change, Bytes own, Bytes second, Bytes third) {
    block_.object_type = info_of(object.kind).type;
    // The name sent is the one from the change, which may differ from the object's present name.
    block_.name = change.name;
    // The length is sent beside the name: "SAVE" goes out with 4.
    block_.name_length = static_cast<std::uint16_t>(change.name.size());
    block_.record = object.record;
    block_.text_changed() = change.text_changed;
    return act(function, object.handle, object.window.handle, own, second, third).error();
}

// The label and record come back in areas of their own, but the field binding comes back in the
// block and is copied from there.
FemStatus FormEditorClient::get_button(const CurrentObject& button, Lat2ButtonRecord& record, Text<256>& label,
                                       FieldBinding& field) {
    const FemStatus status = get_attributes(button, bytes_of(record), bytes_of(label));
    field = block_.area<BindingArea>().binding;
    return status;
}

FemStatus FormEditorClient::apply_button(const CurrentObject& button, const ObjectChange& change,
                                         Lat2ButtonRecord& record, Text<256>& label,
                                         const std::optional<FieldBinding>& field) {
    // Without a binding the block's area is left as it stands, so pass one whenever the button's
    // field matters.
    if (field) block_.area<BindingArea>().binding = *field;
    return apply_attributes(FemFunction::button_apply, button, change, bytes_of(record), bytes_of(label));
}

FemStatus FormEditorClient::apply_text(const CurrentObject& text, const ObjectChange& change, Text<256>& words) {
    // Only the length is filled in. The other members of the record go out with their default
    // values.
    Lat2TextRecord record{.text_length = length_of(words)};
    return apply_attributes(FemFunction::text_apply, text, change, bytes_of(record), bytes_of(words));
}

FemStatus FormEditorClient::get_group_box(const CurrentObject& box, Text<256>& title) {
    // The record is needed to hold the first place in the call. Its contents are dropped, since
    // only the title is wanted.
    Lat2GroupBoxRecord record;
    return get_attributes(box, bytes_of(record), bytes_of(title));
}

FemStatus FormEditorClient::apply_group_box(const CurrentObject& box, const ObjectChange& change, Text<256>& title) {
    // The length is measured anew from the title at each call, so a caller who changes the title
    // has no count to keep in step.
    Lat2GroupBoxRecord record{.text_length = length_of(title)};
    return apply_attributes(FemFunction::group_box_apply, box, change, bytes_of(record), bytes_of(title));
}

FemStatus FormEditorClient::get_user_control(const CurrentObject& control, Text<256>& text, FieldBinding& field,
                                             SavedControlData& saved) {
    Lat2GroupBoxRecord record;
    // Cleared first, so that a call which returns no saved data yields no heap and a length of
    // zero, not the values of an earlier control.
    block_.saved_data_heap = block_.saved_data_length = 0;
    // Asks for the saved data for this one call. The flag is taken back right after it, so that
    // later reads through the same block do not ask too.
    block_.return_saved_data = 1;
    const FemStatus status = get_attributes(control, bytes_of(record), bytes_of(text));
    block_.return_saved_data = 0;
    // Takes the heap and length out of the block as it copies them. From here on `saved` alone
    // carries the heap's number, and a later call cannot send it by accident.
    saved = {.heap = static_cast<HeapId>(std::exchange(block_.saved_data_heap, 0).value()),
             .length = std::exchange(block_.saved_data_length, 0)};
    field = block_.area<BindingArea>().binding;
    return status;
}

FemStatus FormEditorClient::apply_user_control(const CurrentObject& control, const ObjectChange& change,
                                               Text<256>& text, const FieldBinding& field, SavedControlData saved) {
    // The saved data travels as a heap number and a length in the block, not as an area of the
    // call.
    block_.saved_data_heap = number_of(saved.heap);
    block_.saved_data_length = saved.length;
    block_.area<BindingArea>().binding = field;
    Lat2GroupBoxRecord record{.text_length = length_of(text)};
    // A user control is applied through the group box function with a group box record. The
    // object's own kind still supplies the type code.
    const FemStatus status =
        apply_attributes(FemFunction::group_box_apply, control, change, bytes_of(record), bytes_of(text));
    // The heap was lent for this call only. Left in the block, its number would go out again with
    // the next object.
    block_.saved_data_heap = block_.saved_data_length = 0;
    return status;
}

// The picture takes the second place and the text the third. The format has no area of its own and
// is copied from the block after the call.
FemStatus FormEditorClient::get_entry_field(const CurrentObject& field, Lat2FieldRecord& record, FemListArea& picture,
                                            Text<256>& text, FieldArea& format) {
    const FemStatus status = get_attributes(field, bytes_of(record), bytes_of(picture), bytes_of(text));
    format = block_.area<FieldArea>();
    return status;
}

FemStatus FormEditorClient::apply_entry_field(const CurrentObject& field, const ObjectChange& change,
                                              Lat2FieldRecord& record, FemListArea& picture, Text<256>& text,
                                              const FieldArea& format) {
    // Has to be set before the call, which sends the block. `format` itself is not written to.
    block_.area<FieldArea>() = format;
    return apply_attributes(FemFunction::entry_field_apply, field, change, bytes_of(record), bytes_of(picture),
                            bytes_of(text));
}

// Laid out as for an entry field, with the item buffer in the place of the text.
FemStatus FormEditorClient::get_selection_box(const CurrentObject& box, Lat2SelectionBoxRecord& record,
                                              FemListArea& picture, FemItemBuffer& items, FieldArea& format) {
    const FemStatus status = get_attributes(box, bytes_of(record), bytes_of(picture), bytes_of(items));
    format = block_.area<FieldArea>();
    return status;
}

FemStatus FormEditorClient::apply_selection_box(const CurrentObject& box, const ObjectChange& change,
                                                Lat2SelectionBoxRecord& record, FemListArea& picture,
                                                FemItemBuffer& items, const FieldArea& format) {
    // The kind area is shared by all kinds, so the whole format is written, replacing whatever the
    // last call left there.
    block_.area<FieldArea>() = format;
    return apply_attributes(FemFunction::selection_box_apply, box, change, bytes_of(record), bytes_of(picture),
                            bytes_of(items));
}

// Reads no text: only the record and the format are fetched, and the second and third areas stay
// empty.
FemStatus FormEditorClient::get_multi_line_field(const CurrentObject& field, Lat2FieldRecord& record,
                                                 FieldArea& format) {
    const FemStatus status = get_attributes(field, bytes_of(record));
    format = block_.area<FieldArea>();
    return status;
}

FemStatus FormEditorClient::apply_multi_line_field(const CurrentObject& field, const ObjectChange& change,
                                                   Lat2FieldRecord& record, const FieldArea& format) {
    // Only the record and this format go out, so the field's text is not part of the change.
    block_.area<FieldArea>() = format;
    return apply_attributes(FemFunction::mle_apply, field, change, bytes_of(record));
}

FemStatus FormEditorClient::get_list_box(const CurrentObject& list, HeapId columns, Lat2ListRecord& record,
                                         FemItemBuffer& items, ListBoxArea& area) {
    // A list box has no picture, but its items still belong in the third place. This area fills
    // the second one and is then forgotten.
    FemListArea unused;
    // The columns pass through a heap of the caller's, which the block names by its id. The caller
    // keeps the heap and must have it open for the call.
    block_.heap = columns;
    // Emptied so that no part of another kind's attributes can come back as if it described this
    // list.
    block_.area<ListBoxArea>() = {};
    const FemStatus status = get_attributes(list, bytes_of(record), bytes_of(unused), bytes_of(items));
    area = block_.area<ListBoxArea>();
    return status;
}

FemStatus FormEditorClient::apply_list_box(const CurrentObject& list, const ObjectChange& change, HeapId columns,
                                           Lat2ListRecord& record, FemItemBuffer& items, const ListBoxArea& area) {
    // Keeps the items in the third place, as in get_list_box().
    FemListArea unused;
    block_.heap = columns;
    block_.area<ListBoxArea>() = area;
    return apply_attributes(FemFunction::list_box_apply, list, change, bytes_of(record), bytes_of(unused),
                            bytes_of(items));
}

// The range comes from the block while the rest of the bar comes from the record, so both are
// needed for a full picture of it.
FemStatus FormEditorClient::get_scroll_bar(const CurrentObject& bar, Lat2ScrollBarRecord& record, ScrollRange& range) {
    const FemStatus status = get_attributes(bar, bytes_of(record));
    range = block_.area<ScrollBarArea>().range;
    return status;
}

FemStatus FormEditorClient::apply_scroll_bar(const CurrentObject& bar, const ObjectChange& change,
                                             Lat2ScrollBarRecord& record, const ScrollRange& range) {
    // Writes only the range within the area. Other members of it keep what they held before.
    block_.area<ScrollBarArea>().range = range;
    return apply_attributes(FemFunction::scroll_bar_apply, bar, change, bytes_of(record));
}

// Windows and dialog boxes differ here only in the type of their record, which reaches the form
// editor as plain bytes. The attributes come back in the block for both.
template <typename Record>
FemStatus FormEditorClient::get_titled(const CurrentObject& object, Record& record, Text<256>& title,
                                       WindowArea& area) {
    const FemStatus status = get_attributes(object, bytes_of(record), bytes_of(title));
    area = block_.area<WindowArea>();
    return status;
}

// The function must suit the record type, since nothing in the call itself ties the two together.
template <typename Record>
FemStatus FormEditorClient::apply_titled(FemFunction function, const CurrentObject& object, const ObjectChange& change,
                                         Record& record, Text<256>& title, const WindowArea& area) {
    block_.area<WindowArea>() = area;
    return apply_attributes(function, object, change, bytes_of(record), bytes_of(title));
}

FemStatus FormEditorClient::get_window(const CurrentObject& window, Lat2ObjectRecord& record, Text<256>& title,
                                       WindowArea& area) {
    return get_titled(window, record, title, area);
}

FemStatus FormEditorClient::apply_window(const CurrentObject& window, const ObjectChange& change,
                                         Lat2ObjectRecord& record, Text<256>& title, const WindowArea& area) {
    return apply_titled(FemFunction::window_apply, window, change, record, title, area);
}

FemStatus FormEditorClient::get_dialog_box(const CurrentObject& box, DialogBoxRecord& record, Text<256>& title,
                                           WindowArea& area) {
    return get_titled(box, record, title, area);
}

FemStatus FormEditorClient::apply_dialog_box(const CurrentObject& box, const ObjectChange& change,
                                             DialogBoxRecord& record, Text<256>& title, const WindowArea& area) {
    return apply_titled(FemFunction::dialog_apply, box, change, record, title, area);
}

// Uses all three areas, for record, title and message. The stored record's handle and the parent's
// name come from the block.
FemStatus FormEditorClient::get_message_box(const CurrentObject& box, FemMessageBoxRecord& record, Text<255>& title,
                                            Text<255>& message, StoreHandle& stored, Text<34>& parent_name) {
    const FemStatus status = get_attributes(box, bytes_of(record), bytes_of(title), bytes_of(message));
    // get_attributes() does not set this field beforehand, so the handle counts only when the
    // status is ok.
    stored = block_.record;
    parent_name = block_.area<WindowArea>().parent_name;
    return status;
}

FemStatus FormEditorClient::apply_message_box(const CurrentObject& box, const ObjectChange& change,
                                              FemMessageBoxRecord& record, Text<255>& title, Text<255>& message,
                                              const Text<34>& parent_name) {
    // Replaces the whole area, so that everything but the parent's name goes out with default
    // values.
    block_.area<WindowArea>() = {.parent_name = parent_name};
    return apply_attributes(FemFunction::message_box_apply, box, change, bytes_of(record), bytes_of(title),
                            bytes_of(message));
}

// The picture's name and the binding come from the block. The record only fills the first place
// and is dropped.
FemStatus FormEditorClient::get_bitmap(const CurrentObject& bitmap, Text<30>& picture, FieldBinding& field) {
    Lat2ObjectRecord record;
    const FemStatus status = get_attributes(bitmap, bytes_of(record));
    picture = block_.area<BitmapArea>().bitmap_name;
    field = block_.area<BitmapArea>().binding;
    return status;
}

FemStatus FormEditorClient::apply_bitmap(const CurrentObject& bitmap, const ObjectChange& change,
                                         const Text<30>& picture, const FieldBinding& field) {
    Lat2ObjectRecord record;
    // Both are sent at each change, so a caller who alters one must pass the present value of the
    // other.
    block_.area<BitmapArea>() = {.binding = field, .bitmap_name = picture};
    return apply_attributes(FemFunction::bitmap_apply, bitmap, change, bytes_of(record));
}

// Makes no call. It empties the kind area, so that the name and binding of the last bitmap are not
// sent along with a later function.
void FormEditorClient::forget_bitmap() {
    block_.area<BitmapArea>() = {};
}

// Goes through the path for changes, not through create(), so the new bitmap gets its name from
// `change` at once.
FemStatus FormEditorClient::create_bitmap(const CurrentObject& bitmap, const ObjectChange& change,
                                          const Text<30>& picture, const FieldBinding& field) {
    Lat2ObjectRecord record;
    block_.area<BitmapArea>() = {.binding = field, .bitmap_name = picture};
    // create() may have left this flag set for an object without a name.
    block_.no_name = 0;
    return apply_attributes(FemFunction::bitmap_create, bitmap, change, bytes_of(record));
}

// The whole area is passed as the first record here, so nothing has to be copied out of the block.
FemStatus FormEditorClient::get_notebook(const CurrentObject& notebook, NotebookArea& area) {
    return get_attributes(notebook, bytes_of(area));
}

FemStatus FormEditorClient::apply_notebook(const CurrentObject& notebook, const ObjectChange& change,
                                           NotebookArea& area) {
    return apply_attributes(FemFunction::notebook_apply, notebook, change, bytes_of(area));
}

// The pages are delivered through the caller's heap. The result holds no count, only the status.
FemStatus FormEditorClient::list_pages(GuiHandle notebook, GuiHandle window, HeapId pages) {
    block_.heap = pages;
    return act(FemFunction::notebook_list_pages, notebook, window).error();
}

// Counterpart of list_pages(): `count` must match what the caller put in the heap, because the
// heap is passed by its id alone.
FemStatus FormEditorClient::apply_pages(GuiHandle notebook, GuiHandle window, HeapId pages, std::uint16_t count) {
    NotebookArea area{.page_count = count};
    block_.heap = pages;
    // There is no ObjectChange here, and a flag left from an earlier change would otherwise be
    // sent with the pages.
    block_.text_changed() = 0;
    return act(FemFunction::notebook_apply_pages, notebook, window, bytes_of(area)).error();
}

FemStatus FormEditorClient::get_page(const CurrentObject& page, NotebookPageRecord& record, bool& in_notebook) {
    const FemStatus status = get_attributes(page, bytes_of(record));
    // act() puts the window's handle in this field before the call and the answer replaces it. The
    // result therefore means something only when the status is ok.
    in_notebook = block_.parent != GuiHandle::none;
    return status;
}

FemStatus FormEditorClient::apply_page(const CurrentObject& page, const ObjectChange& change,
                                       NotebookPageRecord& record) {
    return apply_attributes(FemFunction::page_apply, page, change, bytes_of(record));
}

FemStatus FormEditorClient::act_on_ole(FemFunction function, const CurrentObject& object, OleArea& area,
                                       Text<128>& type_name) {
    // `shared` refers to the copy inside the block, so the form editor finds the same bytes
    // through the block and through the area passed to it. Two separate copies could come to
    // differ.
    OleArea& shared = block_.area<OleArea>() = area;
    const auto done = act(function, object.handle, object.window.handle, bytes_of(shared), bytes_of(type_name));
    // Copied back after a failure too, so the caller's area may have changed even when the status
    // is not ok.
    area = shared;
    return done.error();
}

FemStatus FormEditorClient::get_ole(const CurrentObject& object, OleArea& area, Text<128>& type_name) {
    return act_on_ole(FemFunction::ole_get, object, area, type_name);
}

FemStatus FormEditorClient::get_ole_type(const CurrentObject& object, OleArea& area, Text<128>& type_name) {
    return act_on_ole(FemFunction::ole_get_type, object, area, type_name);
}

FemStatus FormEditorClient::edit_ole_links(const CurrentObject& object, OleArea& area, Text<128>& type_name) {
    return act_on_ole(FemFunction::ole_edit_links, object, area, type_name);
}

FemStatus FormEditorClient::insert_ole_object(const CurrentObject& object, OleArea& area, Text<128>& type_name) {
    return act_on_ole(FemFunction::ole_insert_into_site, object, area, type_name);
}

FemStatus FormEditorClient::empty_ole_site(const CurrentObject& object, OleArea& area, Text<128>& type_name) {
    return act_on_ole(FemFunction::ole_empty_site, object, area, type_name);
}

// Differs from the other OLE functions in that it takes the common path for changes, with name and
// record. What the form editor alters in the area stays in the block and is not returned.
FemStatus FormEditorClient::apply_ole(const CurrentObject& object, const ObjectChange& change, const OleArea& area,
                                      Text<128>& type_name) {
    block_.area<OleArea>() = area;
    return apply_attributes(FemFunction::ole_apply, object, change, bytes_of(block_.area<OleArea>()),
                            bytes_of(type_name));
}

}  // namespace qv::painter
