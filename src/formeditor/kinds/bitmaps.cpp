/*
 * Drafts bitmap controls, makes their windows, and reads and changes their picture. The picture's
 * name is kept as a label item in the control's data, and the size normally follows the picture,
 * which is why most paths ask for `bitmap_size`. When a stored picture cannot be found, a
 * placeholder is shown in its window and the stored name stays.
 */
#include "formeditor/kinds/bitmaps.h"

#include "formeditor/kinds/field_binding.h"

namespace qv::formeditor {
namespace {

std::string wanted_picture(const Call& call) {
    const std::string_view name = call.block.area<BitmapArea>().bitmap_name.view();
    // The name ends at the first space, so "LOGO OLD" gives "LOGO". Without a space `find` returns
    // `npos` and the whole field is taken.
    return std::string(name.substr(0, name.find(' ')));
}

std::optional<std::string> stored_picture(const Control& control) {
    const auto label = LabelItem::parse(control.data.items);
    // A name that the block's field does not hold counts as damaged, like a label that cannot be
    // parsed.
    if (!label || !decltype(BitmapArea::bitmap_name)::holds(label->text)) return std::nullopt;
    return label->text;
}

}  // namespace

Outcome<Control> Bitmaps::draft(const Call& call) {
    const std::string picture = wanted_picture(call);
    // Unlike `amend`, a new bitmap gets no placeholder: without the picture's size there is
    // nothing to place.
    const auto size = surface_.gui.resources.bitmap_size(picture);
    if (!size) return FemStatus::bitmap_not_loaded;
    const auto box = surface_.tracker.place(surface_.current.window, *size);
    if (!box) return box.error();

    Control control = drafted(ControlKind::bitmap, {}, *box);
    control.name = call.block.name;
    control.data.items = LabelItem{picture}.encode();
    store_binding(surface_.store, call.block.area<BitmapArea>().binding, control.record);
    return control;
}

Outcome<GuiHandle> Bitmaps::make_window(Control& control, GuiHandle parent) {
    const auto picture = stored_picture(control);
    if (!picture) return FemStatus::damaged;
    GuiResources& resources = surface_.gui.resources;
    const GuiRect stored = stored_box(control);
    if (const auto size = resources.bitmap_size(*picture)) {
        // The picture's present size replaces the stored one. If the window cannot be made, the
        // placeholder is tried below.
        set_box(control, GuiRect::at(stored.position(), *size));
        if (const auto window = resources.create_bitmap(parent, stored.position(), *picture)) return adopted(window);
    }
    // A picture that cannot be found now may be back tomorrow, so the size that was painted stays as it is stored.
    const auto placeholder = resources.bitmap_size(placeholder_bitmap);
    if (!placeholder) return FemStatus::bitmap_not_loaded;
    // A stored 120 by 40 stays, while 0 by 40 takes the placeholder's size.
    if (stored.width <= 0 || stored.height <= 0) set_box(control, GuiRect::at(stored.position(), *placeholder));
    return adopted(resources.create_bitmap(parent, stored.position(), placeholder_bitmap));
}

FemStatus Bitmaps::describe(const Control& control, const Call& call) {
    answer_selected(control, call);
    call.block.area<BitmapArea>().binding = binding_of(surface_.store, control.record);
    return stored_picture(control) ? FemStatus::ok : FemStatus::damaged;
}

void Bitmaps::answer_selected(const Control& control, const Call& call) {
    call.block.area<BitmapArea>().bitmap_name = stored_picture(control).value_or("");
}

void Bitmaps::answer_changed(const Control& control, const Call& call) {
    // The length of the stored name, or 0 if the label is damaged.
    call.block.name_length = to_word(std::ssize(stored_picture(control).value_or("")));
}

Outcome<Showing> Bitmaps::amend(Control& control, const Call& call) {
    const std::string picture = wanted_picture(call);
    GuiResources& resources = surface_.gui.resources;
    const auto size = resources.bitmap_size(picture);
    const auto placeholder = resources.bitmap_size(placeholder_bitmap);
    if (!size && !placeholder) return FemStatus::bitmap_not_loaded;
    // A missing picture keeps the size that was painted until it is back, but the size of another picture means
    // nothing for it: it is as large as the placeholder that stands for it.
    if (!size && stored_picture(control) != picture) {
        // `*placeholder` exists here, as the check above returned if both sizes were missing. A
        // damaged old label counts as another picture.
        set_box(control, GuiRect::at(stored_box(control).position(), *placeholder));
    }
    control.data.items = LabelItem{picture}.encode();
    store_binding(surface_.store, call.block.area<BitmapArea>().binding, control.record);
    return Showing::anew;
}

FemStatus Bitmaps::show_box(const Control& control) {
    // Only the position is applied, not the size in the stored box.
    surface_.gui.windows.move(window_of(control), stored_box(control).position());
    return FemStatus::ok;
}

}  // namespace qv::formeditor
