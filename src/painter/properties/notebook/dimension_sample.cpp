/*
 * Keeps a sample notebook in step with the sizes typed in the dialog. One pair of number fields on
 * the screen serves three parts in turn: shown_ says whose numbers they hold, take_numbers()
 * stores them in dimensions_, and show() sends a part's size to the notebook and the screen.
 * build() has to come first, because it creates the notebook and sets the dimensions.
 */
#include "painter/properties/notebook/dimension_sample.h"

namespace qv::painter {
namespace {

using Part = pnt::DimensionPart;

NotebookPart gui_part(Part part) {
    if (part == Part::major_tab) return NotebookPart::major_tab;
    return part == Part::minor_tab ? NotebookPart::minor_tab : NotebookPart::page_button;
}

}  // namespace

void DimensionSample::build(NotebookStyles style, const NotebookDimensions& dimensions) {
    if (frame_ != GuiHandle::none) gui_.windows.destroy(frame_);
    const GuiHandle area = screens_[pnt::sample_area];
    const GuiRect bounds = GuiRect::at({}, gui_.windows.read(area).value_or({}).bounds.rect().size());
    const Lat2ObjectRecord frame{.bounds = Lat2Bounds::of(bounds), .style = WindowStyle::visible, .tag = "PNTNBKTB"};
    frame_ = gui_.windows.create(area, frame).value_or({});
    notebook_ = gui_.notebooks.create(frame_, bounds, style).value_or({});
    // One untitled page of each kind gives the sample both a major and a minor tab to show.
    for (const TabFlag tab : {TabFlag::major_tab, TabFlag::minor_tab})
        (void)gui_.notebooks.insert_page(notebook_, tab, "");

    // An area 240 wide and 100 high gives a widest tab of 160, a page step of 20, a line step of 8
    // and a greatest height of 80.
    const int widest = bounds.width * 2 / 3;
    const int page_step = widest / 8;
    screens_[pnt::greatest_tab_width] = to_word(widest);
    screens_[pnt::greatest_tab_height] = to_word(bounds.height * 8 / 10);
    screens_[pnt::dimension_page_step] = to_word(page_step);
    // A widest tab below 8 makes the page step 0, which must not be divided by.
    screens_[pnt::dimension_line_step] = to_word(page_step == 0 ? widest : widest / page_step);

    dimensions_ = dimensions;
    for (const Part part : {Part::major_tab, Part::minor_tab, Part::page_button}) show(part);
    // The loop leaves the page button's numbers on the screen. If shown_ still held a part from an
    // earlier build, the next call would store those numbers under that part.
    shown_.reset();
    turn_to_chosen_part();
}

void DimensionSample::turn_to_chosen_part() {
    // The numbers belong to the part being left, so they are stored before shown_ changes.
    take_numbers();
    shown_ = screens_[pnt::dimension_part].value();
    show(*shown_);
}

void DimensionSample::follow_numbers() {
    if (!shown_) return;
    NotebookDimensions::Pair& size = size_of(*shown_);
    // This must be a copy: size refers into dimensions_, which take_numbers() overwrites.
    const NotebookDimensions::Pair before = size;
    take_numbers();
    const auto tie = [](std::uint32_t old_value, std::uint32_t value, auto& other) {
        // Zero in one direction goes with zero in the other. From 30 by 20, a width of 0 gives 0
        // by 0; from there a width of 5 gives 5 by 5. Going from 30 to 40 leaves the height alone.
        if (value != old_value && (value == 0 || old_value == 0)) other = value;
    };
    // If both numbers have changed, the width decides and the height follows it where the rule
    // applies.
    size.width != before.width ? tie(before.width, size.width, size.height)
                               : tie(before.height, size.height, size.width);
    show(*shown_);
}

NotebookDimensions DimensionSample::dimensions() {
    take_numbers();
    return dimensions_;
}

NotebookDimensions::Pair& DimensionSample::size_of(Part part) {
    if (part == Part::major_tab) return dimensions_.major_tab;
    return part == Part::minor_tab ? dimensions_.minor_tab : dimensions_.page_button;
}

void DimensionSample::take_numbers() {
    if (shown_) size_of(*shown_) = {screens_[pnt::tab_width].value(), screens_[pnt::tab_height].value()};
}

void DimensionSample::show(Part part) {
    const NotebookDimensions::Pair& size = size_of(part);
    gui_.notebooks.set_dimensions(notebook_, gui_part(part), {to_word(size.width), to_word(size.height)});
    screens_[pnt::tab_width] = size.width.value();
    screens_[pnt::tab_height] = size.height.value();
}

}  // namespace qv::painter
