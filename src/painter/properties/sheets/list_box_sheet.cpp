#include "painter/properties/sheets/list_box_sheet.h"

#include "painter/properties/sheets/control_switches.h"

namespace qv::painter {
namespace {

constexpr std::uint16_t extended_selection = 2;

constexpr StyleSwitch list_style[] = {
    enabled_switch,
    {ControlStyle::list_no_vertical_scroll, pnt::list_scrolls_down, Ticked::when_clear},
    {ControlStyle::list_no_horizontal_scroll, pnt::list_scrolls_sideways, Ticked::when_clear},
    {ControlStyle::list_any_height, pnt::list_of_any_height},
};

constexpr StyleSwitch list_attributes[] = {
    {ListBoxArea::has_columns, pnt::list_shows_group},
    {ListBoxArea::stored_as_style, pnt::list_option},
};

}  // namespace

FemStatus ListBoxSheet::load() {
    if (!heap_) return FemStatus::no_heap;
    ListBoxArea area;
    const FemStatus status = editor().get_list_box(object_, heap_.id(), record_, items_.record(), area);
    if (status != FemStatus::ok) return status;

    show_switches(list_style, record_.style.bits());
    show_switches(list_attributes, area.attributes);
    screens_[pnt::list_selection] = record_.attributes;
    ColumnEditor::Columns columns;
    for (std::size_t i = 0; i < area.column_count; ++i) {
        columns.push_back(heap_->get<ListColumnRecord>(i * sizeof(ListColumnRecord)));
    }
    columns_.start(area.group_name.str(), std::move(columns));

    screens_.run(procedure::get_group_sb_handle);
    columns_.list_groups();
    items_.show();
    return status;
}

Verdict ListBoxSheet::serve(PropertyReason reason) {
    if (reason == PropertyReason::list_groups) columns_.list_groups();
    return columns_.act(screens_[pnt::list_action]);
}

Verdict ListBoxSheet::check() {
    if (!screens_[pnt::list_shows_group]) return {};
    const auto group = columns_.group();
    return group ? Verdict{} : group.error();
}

Unportable ListBoxSheet::unportable() const {
    if (screens_[pnt::list_of_any_height]) return Unportable::list_of_any_height;
    if (screens_[pnt::list_option]) return Unportable::list_option;
    if (!screens_[pnt::list_scrolls_sideways]) return Unportable::list_without_sideways_scrolling;
    return screens_[pnt::list_selection] == extended_selection ? Unportable::extended_selection : Unportable::nothing;
}

FemStatus ListBoxSheet::apply(const std::string& name) {
    const ColumnEditor::Columns columns = columns_.committed();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!heap_->put(i * sizeof(ListColumnRecord), columns[i])) return FemStatus::no_memory;
    }
    // Without a heap the form editor leaves the stored columns alone.
    const HeapId changed_columns = columns_.changed() ? heap_.id() : HeapId::none;
    const ListBoxArea area{.column_count = static_cast<std::uint8_t>(columns.size()),
                           .attributes = static_cast<std::uint8_t>(bits_of(list_attributes)),
                           .group_name = screens_[pnt::group_name].view()};
    screens_[pnt::list_shows_group] ? items_.drop() : items_.take();

    record_.style = ControlStyles::from_bits(bits_of(list_style)) | ControlStyle::list_tab_stop;
    record_.attributes = static_cast<std::uint8_t>(screens_[pnt::list_selection]);
    return editor().apply_list_box(object_, {name}, changed_columns, record_, items_.record(), area);
}

}  // namespace qv::painter
