#include "painter/properties/sheets/bitmap_sheet.h"

namespace qv::painter {

FemStatus BitmapSheet::load() {
    Lat2ObjectRecord record;
    const FemStatus status = get(bytes_of(record));
    if (status == FemStatus::ok) show();
    return status;
}

void BitmapSheet::show() {
    old_picture_ = block().area<BitmapArea>().bitmap_name.str();
    show_binding();
    screens_.run(procedure::create_bmp_db);
    const std::string first = tools_.pictures.list_bitmaps(screens_[pnt::bitmap_list]);
    screens_[pnt::object_text] = old_picture_.empty() ? first : old_picture_;
}

Verdict BitmapSheet::serve(PropertyReason reason) {
    if (reason == PropertyReason::browse_bitmap) {
        if (const auto name = tools_.pictures.browse()) screens_[pnt::object_text] = *name;
    }
    if (reason == PropertyReason::browse_bitmap || reason == PropertyReason::list_bitmaps) {
        tools_.pictures.list_bitmaps(screens_[pnt::bitmap_list]);
    }
    return BoundSheet::serve(reason);
}

/// A picture that has gone missing may stay, so that the other properties can still be changed.
Verdict BitmapSheet::check() {
    const std::string picture = screens_[pnt::object_text].str();
    if ((picture.empty() || picture != old_picture_) && !tools_.gui.resources.bitmap_size(picture)) {
        return Refusal::of(Message::bitmap_not_shown, pnt::object_text, {picture});
    }
    return BoundSheet::check();
}

FemStatus BitmapSheet::apply(const std::string& name) {
    take();
    Lat2ObjectRecord record;
    tools_.pictures.note_use(screens_[pnt::object_text].view());
    return put(FemFunction::bitmap_apply, name, false, bytes_of(record));
}

void BitmapSheet::take() {
    block().area<BitmapArea>() = {.bitmap_name = screens_[pnt::object_text].view()};
    put_binding();
}

NewBitmapSheet::NewBitmapSheet(SheetTools& tools) : BitmapSheet(tools) {
    object_ = {.kind = ObjectKind::bitmap,
               .handle = object_.window.handle,
               .name = tools.editor.propose_name(ObjectKind::bitmap),
               .window = object_.window};
}

FemStatus NewBitmapSheet::load() {
    block().area<BitmapArea>() = {};
    show();
    return FemStatus::ok;
}

FemStatus NewBitmapSheet::apply(const std::string& name) {
    take();
    Lat2ObjectRecord record;
    block().no_name = 0;
    const FemStatus status = put(FemFunction::bitmap_create, name, false, bytes_of(record));
    if (status == FemStatus::ok) tools_.pictures.note_use(screens_[pnt::object_text].view());
    return status;
}

}  // namespace qv::painter
