/*
 * Fills the bitmap dialog and hands the picture name and the field in it back to the form editor.
 * Loading remembers the stored name, which the check compares with the dialog's. The check must
 * pass before an apply, because it also stores the binding that the apply sends. A bitmap that
 * does not exist yet shares the requests and the check, but brings its own object and its own last
 * call.
 */
#include "painter/properties/sheets/bitmap_sheet.h"

namespace qv::painter {

FemStatus BitmapSheet::load() {
    Text<30> picture;
    FieldBinding stored_field;
    const FemStatus status = editor().get_bitmap(object_, picture, stored_field);
    if (status == FemStatus::ok) show(picture, stored_field);
    return status;
}

void BitmapSheet::show(const Text<30>& picture, const FieldBinding& stored_field) {
    old_picture_ = picture.str();
    show_binding(stored_field);
    screens_.run(procedure::create_bmp_db);
    const std::string first = tools_.pictures.list_bitmaps(screens_[pnt::bitmap_list]);
    screens_[pnt::object_text] = old_picture_.empty() ? first : old_picture_;
}

Verdict BitmapSheet::serve(PropertyReason reason) {
    if (reason == PropertyReason::browse_bitmap) {
        if (const auto name = tools_.pictures.browse()) screens_[pnt::object_text] = *name;
    }
    // Browsing renews the list too, even when no picture was chosen.
    if (reason == PropertyReason::browse_bitmap || reason == PropertyReason::list_bitmaps) {
        tools_.pictures.list_bitmaps(screens_[pnt::bitmap_list]);
    }
    return BoundSheet::serve(reason);
}

/// A picture that has gone missing may stay, so that the other properties can still be changed.
Verdict BitmapSheet::check() {
    const std::string picture = screens_[pnt::object_text].str();
    // A stored name that is left alone skips the lookup; an empty name is looked up even if the
    // stored one was empty.
    if ((picture.empty() || picture != old_picture_) && !tools_.gui.resources.bitmap_size(picture)) {
        return Refusal::of(Message::bitmap_not_shown, pnt::object_text, {picture});
    }
    return BoundSheet::check();
}

FemStatus BitmapSheet::apply(const std::string& name) {
    const Text<30> wanted = picture();
    tools_.pictures.note_use(screens_[pnt::object_text].view());
    return editor().apply_bitmap(object_, {name}, wanted, binding());
}

Text<30> BitmapSheet::picture() const {
    return screens_[pnt::object_text].view();
}

NewBitmapSheet::NewBitmapSheet(SheetTools& tools) : BitmapSheet(tools) {
    // Replaces the base's copy of the current object. The window is read from that copy before the
    // assignment overwrites it.
    object_ = {.kind = ObjectKind::bitmap,
               .handle = object_.window.handle,
               .name = tools.editor.propose_name(ObjectKind::bitmap),
               .window = object_.window};
}

FemStatus NewBitmapSheet::load() {
    editor().forget_bitmap();
    // The remembered name becomes empty, so the check looks up whatever picture is chosen.
    show({}, {});
    return FemStatus::ok;
}

FemStatus NewBitmapSheet::apply(const std::string& name) {
    const FemStatus status = editor().create_bitmap(object_, {name}, picture(), binding());
    // The use is noted only after the creation has succeeded, whereas an existing bitmap's is
    // noted before its apply.
    if (status == FemStatus::ok) tools_.pictures.note_use(screens_[pnt::object_text].view());
    return status;
}

}  // namespace qv::painter
