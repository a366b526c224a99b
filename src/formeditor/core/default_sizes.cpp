/*
 * Measures the starting sizes by making a fitted sample of each field and button, reading its
 * bounds and base line, and destroying it again. Plain text is measured without a control, and
 * scroll bars are worked out from the grid's cell and the system's thickness. `samples` and
 * `field_sample` must be filled in before `measure` runs.
 */
#include "formeditor/core/default_sizes.h"

namespace qv::formeditor {
namespace {

constexpr Lat2Bounds out_of_sight = Lat2Bounds::of({32768, 32768, 8, 1});
constexpr GuiSize scroll_bar_cells{10, 7};

std::string_view text_of(const SampleText& sample) {
    return sample.text.first(sample.length);
}

DefaultSize measure_and_destroy(GuiClient& gui, const GuiResult<GuiHandle>& sample) {
    // A sample that could not be made counts as size 0 with offset 0, and measuring goes on.
    if (!sample) return {};
    const DefaultSize size{gui.windows.read(*sample).value_or({}).bounds.rect().size(),
                           gui.controls.base_line(*sample).value_or(0)};
    gui.controls.destroy(*sample);
    return size;
}

}  // namespace

void DefaultSizes::measure(GuiClient& gui, GuiHandle window, const Grid& grid) {
    const TextExtent extent = gui.texts.measure(window, text_of(samples.text)).value_or({});
    text = {{extent.width, extent.height()}, extent.ascent};
    list_box_correction = extent.descent;

    const Lat2FieldRecord field{.bounds = out_of_sight,
                                .maximum_length = to_word(std::ssize(field_sample)),
                                .style = {ControlStyle::fitted, ControlStyle::field_frame}};
    entry_field = measure_and_destroy(gui, gui.controls.create_field(window, field, field_sample));
    field_frame = gui.controls.field_allowances().value_or({});
    // The frame is added on both sides: 100 wide with a frame of 2 gives 104. The height stays as
    // measured.
    entry_field.size.width += 2 * field_frame.width;

    const auto button = [&](ButtonKind kind, const SampleText& sample) {
        const Lat2ButtonRecord record{.bounds = out_of_sight, .kind = kind, .style = ControlStyle::fitted};
        return measure_and_destroy(gui, gui.controls.create_button(window, record, text_of(sample)));
    };
    push_button = button(ButtonKind::push, samples.push_button);
    radio_button = button(ButtonKind::manual_radio, samples.radio_button);
    check_box = button(ButtonKind::manual_check_box, samples.check_box);

    const int thickness = gui.controls.scroll_bar_thickness();
    // With cells 8 wide, the bar is 80 long.
    horizontal_scroll_bar = {scroll_bar_cells.width * grid.cell().width, thickness};
    vertical_scroll_bar = {thickness, scroll_bar_cells.height * grid.cell().height};
    // Needs the text height from above; negative when the bar is thicker than a line, as 16 - 20 =
    // -4.
    scroll_bar_correction = text.size.height - thickness;
}

}  // namespace qv::formeditor
