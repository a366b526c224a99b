/*
 * Carries out the calls on static texts, with names and answers in the call's block and the text
 * itself in its second and third parts. Calls on the current text get its index from
 * current_text(), while those that name a text in a parent window go through named_in_parent(),
 * which may change the current window. Edits go to the window's text list, after which the
 * selector marks the text again. The text last found or made is remembered for toggle().
 */
#include "formeditor/texts/text_functions.h"

namespace qv::formeditor {

FemStatus TextFunctions::find_at_point(const Call& call) {
    FemParmBlock& block = call.block;
    PointArea& area = block.area<PointArea>();
    const GuiHandle painted = texts_.window_beneath(block.parent);
    const auto window = surface_.windows.find(painted);
    if (!window) return window.error();
    if (const FemStatus status = texts_.open(window->handle); failed(status)) return status;

    // When the parent is itself a text's own window, that window settles which text is meant and
    // the point is not used. Otherwise the point is tested against the texts of the window.
    const auto found = painted == block.parent ? texts_.at({area.x, area.y}) : texts_.with_window(block.parent);
    area.text_found = found ? 1 : 0;
    block.object = found ? texts_.name_of(*found) : GuiHandle::none;
    // A miss leaves the earlier find in place for toggle().
    if (found) last_found_ = block.object;
    return FemStatus::ok;
}

FemStatus TextFunctions::create(const Call& call) {
    if (surface_.current.record == 0) return FemStatus::not_found;
    if (const FemStatus status = texts_.open(surface_.current.record); failed(status)) return status;
    const DefaultSize& sample = surface_.sizes.text;
    const auto box = surface_.tracker.place(surface_.current.window, sample.size, {.offset = sample.offset});
    if (!box) return box.error();

    TextItem item{.text = call.third.text(call.second.read<Lat2TextRecord>().text_length)};
    move_text(item, box->position());
    // Taken only after the text has been placed, so a placing that fails uses no font. A failed
    // add() gives the use back.
    item.header.font_index = surface_.fonts.take_for_new_text();
    if (const FemStatus status = texts_.add(item); failed(status)) {
        surface_.fonts.drop_use(item.header.font_index);
        return status;
    }
    call.block.area<FontArea>().style_name = surface_.fonts.style_name();
    // add() appends, so the new text is the last one counted.
    call.block.object = last_found_ = texts_.name_of(texts_.count() - 1);
    return FemStatus::ok;
}

FemStatus TextFunctions::get(const Call& call) {
    if (failed(texts_.open(surface_.current.record))) return FemStatus::not_found;
    const auto index = texts_.find(call.block.object);
    if (!index) return FemStatus::not_found;

    const TextItem& item = texts_[*index];
    // Read first and then written back, so that fields not set here return to the caller as they
    // came.
    auto record = call.second.read<Lat2TextRecord>();
    record.x = item.header.x.value();
    record.y = item.header.y.value();
    record.text_length = static_cast<std::uint16_t>(item.text.size());
    call.second.write(record);
    call.third.write_text(item.text);
    call.block.font_index = item.header.font_index;
    call.block.parent = surface_.current.window;
    call.answer_name({});
    return FemStatus::ok;
}

FemStatus TextFunctions::select(const Call& call) {
    const auto index = named_in_parent(call);
    if (!index) return index.error();
    selector_.select_text(*index, call);
    // Has to follow select_text(), which lifts the text: before that, a painted text has no window
    // to answer with.
    if (!texts_.are_controls()) call.block.parent = texts_.window_of(*index);
    return FemStatus::ok;
}

FemStatus TextFunctions::apply(const Call& call) {
    const auto index = current_text();
    if (!index) return index.error();
    TextItem item = texts_[*index];
    item.text = call.third.text(call.second.read<Lat2TextRecord>().text_length);
    call.drop_number_if_text_changed(item.header.text_number);
    const FemStatus status = texts_.replace(*index, item);
    // The new wording may have another extent, so the box and handles are worked out again.
    selector_.refresh();
    return status;
}

FemStatus TextFunctions::move(const Call& call) {
    const auto index = current_text();
    if (!index) return index.error();
    const WindowTexts::Extent extent = texts_.measure(*index);
    const auto position = surface_.tracker.move_on_grid(surface_.current.window, extent.box, {.offset = extent.ascent});
    if (!position) return FemStatus::ok;

    TextItem item = texts_[*index];
    move_text(item, *position);
    const FemStatus status = texts_.replace(*index, item);
    selector_.refresh();
    call.block.object = texts_.window_of(*index);
    return status;
}

// Goes through the selector so that the marks are gone and a lifted text is painted back before it
// leaves the list.
FemStatus TextFunctions::remove() {
    const auto index = current_text();
    return index ? selector_.delete_objects({SurfaceObject::of_text(*index)}) : index.error();
}

FemStatus TextFunctions::refresh_background() {
    if (!failed(texts_.open(surface_.current.record))) texts_.match_all_colours();
    return FemStatus::ok;
}

FemStatus TextFunctions::reload() {
    return surface_.current.record == 0 ? FemStatus::ok : selector_.publish_texts();
}

FemStatus TextFunctions::toggle(const Call& call) {
    FemParmBlock& block = call.block;
    // With 1 the block names a real window. With another value the block's object is overwritten
    // by the text last found or made.
    const bool look_up = block.area<SelectionArea>().look_up_text == 1;
    if (!look_up) block.object = last_found_;
    const auto index = named_in_parent(call, look_up);
    if (!index) return index.error();
    return selector_.toggle(SurfaceObject::of_text(*index), call);
}

Outcome<std::size_t> TextFunctions::current_text() {
    const Current& current = surface_.current;
    if (!current.has_text()) return FemStatus::nothing_current;
    if (const FemStatus status = texts_.open(current.record); failed(status)) return status;
    // The stored index may have outlived its text, so it is checked against the list on each use.
    if (current.object.text >= texts_.count()) return FemStatus::not_found;
    return current.object.text;
}

Outcome<std::size_t> TextFunctions::named_in_parent(const Call& call, bool by_window) {
    selector_.enter_window(call.block.parent, call.block);
    if (failed(texts_.open(surface_.current.record))) return FemStatus::not_found;
    // find() would take a small handle for a text number, so a real window is looked up by
    // with_window() instead.
    const auto index = by_window ? texts_.with_window(call.block.object) : texts_.find(call.block.object);
    if (!index) return FemStatus::not_found;
    return *index;
}

}  // namespace qv::formeditor
