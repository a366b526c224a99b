/*
 * Draws group boxes and keeps their title in `data.items`. `stored_box` and `set_box` convert
 * between the edges in the record and the rectangles used everywhere else, so other code here
 * should go through them. The word `options` holds the base line of the title, taken from the
 * window when it is made and renewed when the font changes.
 */
#include "formeditor/kinds/group_boxes.h"

namespace qv::formeditor {
namespace {

constexpr GuiSize first_cells{5, 3};

}  // namespace

// The length in the second record says how much of the third is text, so both have to be filled in
// by the caller.
ByteBuffer wanted_caption(const Call& call) {
    return LabelItem{call.third.text(call.second.read<Lat2GroupBoxRecord>().text_length)}.encode();
}

FemStatus answer_caption(const Control& control, const Call& call) {
    const auto caption = LabelItem::parse(control.data.items);
    // Tested before either record is written, so damaged data leaves the caller's records
    // untouched.
    if (!caption) return FemStatus::damaged;
    call.second.write(Lat2GroupBoxRecord{.text_length = to_word(std::ssize(caption->text))});
    call.third.write_text(caption->text);
    return FemStatus::ok;
}

Outcome<Control> GroupBoxes::draft(const Call& call) {
    const GuiSize cell = surface_.grid.cell();
    const GuiHandle window = surface_.current.window;
    const int above = surface_.sizes.text.offset;
    // The first box is 5 by 3 grid cells, so 40 by 30 with cells of 8 by 10. It then serves as the
    // start for `size_new`; if placing fails, that step is skipped and the one test below returns
    // either error.
    auto box = surface_.tracker.place(window, {first_cells.width * cell.width, first_cells.height * cell.height},
                                      {.offset = above});
    if (box) box = surface_.tracker.size_new(window, *box, least_size(), above);
    if (!box) return box.error();

    Control control = drafted(ControlKind::user_control, {}, *box);
    control.data.items = wanted_caption(call);
    return control;
}

Outcome<GuiHandle> GroupBoxes::make_window(Control& control, GuiHandle parent) {
    const auto title = LabelItem::parse(control.data.items);
    if (!title) return FemStatus::damaged;
    const auto window = surface_.gui.controls.create_group_box(parent, stored_box(control), title->text);
    // Stored only once a window exists; a base line that cannot be read is kept as 0.
    if (window) control.record.options = to_word(surface_.gui.controls.base_line(*window).value_or(0));
    return adopted(window);
}

FemStatus GroupBoxes::describe(const Control& control, const Call& call) {
    answer_selected(control, call);
    return answer_caption(control, call);
}

Outcome<Showing> GroupBoxes::amend(Control& control, const Call& call) {
    control.data.items = wanted_caption(call);
    return Showing::in_place;
}

FemStatus GroupBoxes::show_amended(const Control& control) {
    const LabelItem title = LabelItem::parse(control.data.items).value_or(LabelItem{});
    surface_.gui.controls.set_group_box(window_of(control), stored_box(control), title.text);
    return FemStatus::ok;
}

// The base class hands back the right and bottom edges as width and height. A box at 10, 5 of 100
// by 40 is stored with 110 and 45. An edge that lies before the position is raised to it, which
// gives a size of zero instead of a negative one.
GuiRect GroupBoxes::stored_box(const Control& control) const {
    const GuiRect edges = Kind::stored_box(control);
    return GuiRect::between(edges.x, edges.y, std::max(edges.width, edges.x), std::max(edges.height, edges.y));
}

void GroupBoxes::set_box(Control& control, GuiRect box) const {
    Kind::set_box(control, {box.x, box.y, box.right(), box.bottom()});
}

void GroupBoxes::fit_to_font(Control& control, std::uint8_t /*old_font*/, const Call& /*call*/) {
    control.record.options = to_word(offset(control));
}

}  // namespace qv::formeditor
