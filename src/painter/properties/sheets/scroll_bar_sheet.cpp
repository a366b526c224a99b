#include "painter/properties/sheets/scroll_bar_sheet.h"

#include "painter/properties/sheets/control_switches.h"

namespace qv::painter {

FemStatus ScrollBarSheet::load() {
    ScrollRange range;
    const FemStatus status = editor().get_scroll_bar(object_, record_, range);
    enabled_switch.show(screens_, record_.style.bits());
    screens_[pnt::scroll_minimum] = range.minimum.value();
    screens_[pnt::scroll_maximum] = range.maximum.value();
    screens_[pnt::scroll_page_step] = range.page_step.value();
    screens_[pnt::scroll_line_step] = range.line_step.value();
    screens_[pnt::scroll_position] = range.position.value();
    screens_[pnt::slider_size] = range.slider_size.value();
    return status;
}

Verdict ScrollBarSheet::check() {
    const std::uint32_t maximum = screens_[pnt::scroll_maximum];
    if (maximum < screens_[pnt::scroll_minimum])
        return Refusal::of(Message::maximum_below_minimum, pnt::scroll_maximum);
    if (maximum > INT16_MAX) return Refusal::of(Message::maximum_too_large, pnt::scroll_maximum);
    if (screens_[pnt::slider_size] == 0U) return Refusal::of(Message::slider_without_size, pnt::slider_size);
    return {};
}

FemStatus ScrollBarSheet::apply(const std::string& name) {
    const auto word = [this](auto field) { return to_word(screens_[field].value()); };
    const ScrollRange range{word(pnt::scroll_minimum),   word(pnt::scroll_maximum),  word(pnt::scroll_page_step),
                            word(pnt::scroll_line_step), word(pnt::scroll_position), word(pnt::slider_size)};
    record_.style = ControlStyles::from_bits(enabled_switch.bits(screens_));
    return editor().apply_scroll_bar(object_, {name}, record_, range);
}

}  // namespace qv::painter
