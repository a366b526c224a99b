/*
 * Splits a notebook's area over the fields of its dialog and puts it together again when the
 * dialog is confirmed. While it is open, requests go to the sample of dimensions or to the list of
 * pages, which both keep their edits to themselves. Dimensions come back into the area on request,
 * pages only through the confirmed list, and applying sends the notebook first and its pages after
 * it.
 */
#include "painter/properties/notebook/notebook_sheet.h"

#include "interfaces/painter/data/product.h"
#include "painter/properties/notebook/page_fields.h"

namespace qv::painter {
namespace {

constexpr StyleSwitch notebook_options[] = {
    {0x400, pnt::first_notebook_option},
    {0x100000, pnt::second_notebook_option},
    {0x200000, pnt::third_notebook_option},
};

/// The words of the dialog that hold several bits of the style, each with its mask.
std::array<std::pair<pnt::Word*, std::uint16_t>, 5> style_words(Screens& screens) {
    // No mask overlaps another or one of the option bits, so the parts can be joined with a plain
    // OR. The bits are not shifted: style 0x4123 gives 0x0003, 0x0020, 0x0100, 0 and 0x4000.
    return {{{&screens[pnt::first_notebook_mode], 0x000F},
             {&screens[pnt::notebook_tab_side], 0x00F0},
             {&screens[pnt::second_notebook_mode], 0x0300},
             {&screens[pnt::third_notebook_mode], 0x3000},
             {&screens[pnt::fourth_notebook_mode], 0xC000}}};
}

}  // namespace

FemStatus NotebookSheet::load() {
    const FemStatus status = editor().get_notebook(object_, area_);
    for (const auto& [word, mask] : style_words(screens_)) *word = static_cast<std::uint16_t>(area_.style & mask);
    show_switches(notebook_options, area_.style);
    screens_[pnt::tab_width] = area_.dimensions.major_tab.width.value();
    screens_[pnt::tab_height] = area_.dimensions.major_tab.height.value();
    // Must agree with the width and height set just above, which are those of the major tab.
    screens_[pnt::dimension_part] = pnt::DimensionPart::major_tab;
    return status;
}

Verdict NotebookSheet::serve(PropertyReason reason) {
    switch (reason) {
    // The style is read from the fields as they are now, not from the area, which gets it only on
    // apply.
    case PropertyReason::show_sample: sample_.build(NotebookStyles::from_bits(style()), area_.dimensions); return {};
    case PropertyReason::dimension_changed: sample_.follow_numbers(); return {};
    case PropertyReason::dimension_part_chosen: sample_.turn_to_chosen_part(); return {};
    case PropertyReason::store_dimensions: area_.dimensions = sample_.dimensions(); return {};
    default: return pages_.serve(reason);
    }
}

/// The screenset does not know the names of new pages yet.
Verdict NotebookSheet::check_after_name(const std::string& name) {
    if (!pages_.confirmed() || !pages_.confirmed()->bears(name)) return {};
    return Refusal::of(Message::name_in_use, pnt::object_name, {name});
}

FemStatus NotebookSheet::apply(const std::string& name) {
    area_.style = style();
    if (screens_[pnt::dynamic_menus]) {
        area_.dimensions.major_tab = {screens_[pnt::tab_width].value(), screens_[pnt::tab_height].value()};
    }
    const FemStatus status = editor().apply_notebook(object_, {name}, area_);
    // Without confirmed edits the stored pages are left alone.
    if (status != FemStatus::ok || !pages_.confirmed()) return status;

    const NotebookPages::Records pages = pages_.confirmed()->records();
    for (const NotebookPageRecord& page : pages) tools_.pictures.note_use(tab_bitmap_of(page));
    return NotebookPages(tools_).replace(editor().changed_object(), pages);
}

// Only bits that have a field in the dialog come back, so a further style bit needs an entry in
// one of the two tables above.
std::uint32_t NotebookSheet::style() const {
    std::uint32_t style = bits_of(notebook_options);
    for (const auto& [word, mask] : style_words(screens_)) style |= *word & mask;
    return style;
}

}  // namespace qv::painter
