#include "database/image/image_object_list.h"

namespace qv::database {
namespace {

using Kind = ImageObjectKind;

struct KindPlaces {
    Kind kind;
    ImageWord ImageObjectCounts::*count;
    ImageWord ImageWindowRecord::*first_child;
};

constexpr KindPlaces kind_places[] = {
    {Kind::window, &ImageObjectCounts::windows, &ImageWindowRecord::first_window},
    {Kind::entry_field, &ImageObjectCounts::entry_fields, &ImageWindowRecord::first_entry_field},
    {Kind::radio_button, &ImageObjectCounts::radio_buttons, &ImageWindowRecord::first_radio_button},
    {Kind::push_button, &ImageObjectCounts::push_buttons, &ImageWindowRecord::first_push_button},
    {Kind::check_box, &ImageObjectCounts::check_boxes, &ImageWindowRecord::first_check_box},
    {Kind::list_box, &ImageObjectCounts::list_boxes, &ImageWindowRecord::first_list_box},
    {Kind::scroll_bar, &ImageObjectCounts::scroll_bars, &ImageWindowRecord::first_scroll_bar},
    {Kind::dialog_box, &ImageObjectCounts::dialog_boxes, nullptr},
    {Kind::message_box, &ImageObjectCounts::message_boxes, nullptr},
    {Kind::user_control, nullptr, nullptr},
    {Kind::column, &ImageObjectCounts::columns, nullptr},
    {Kind::selection_box, &ImageObjectCounts::selection_boxes, &ImageWindowRecord::first_selection_box},
    {Kind::bitmap, nullptr, &ImageWindowRecord::first_bitmap},
    {Kind::notebook, nullptr, &ImageWindowRecord::first_notebook},
    {Kind::page, &ImageObjectCounts::windows, nullptr},
    {Kind::ole_object, &ImageObjectCounts::ole_objects, &ImageWindowRecord::first_ole_object},
};

const KindPlaces& places_of(Kind kind) {
    return *std::ranges::find(kind_places, kind, &KindPlaces::kind);
}

}  // namespace

std::uint16_t ImageObjectList::add(ImageObject object, StoreHandle window, StoreHandle slot) {
    object.entry.record = static_cast<std::uint32_t>(area_.size());
    objects_.push_back(std::move(object));
    return numbers_[{window, slot}] = size();
}

std::uint16_t ImageObjectList::find(StoreHandle window, StoreHandle slot) const {
    const auto found = numbers_.find({window, slot});
    return found == numbers_.end() ? 0 : found->second;
}

void ImageObjectList::link_hierarchy() {
    std::map<std::pair<std::uint16_t, Kind>, std::uint16_t> last_children;
    for (std::uint16_t number = 1; number <= size(); ++number) {
        ImageObject& child = (*this)[number];
        const std::uint16_t parent = child.list_box != 0 ? child.list_box : find(child.parent_window);
        if (child.entry.parent != ImageObjectEntry::desktop) child.entry.parent = parent;

        const std::uint16_t previous = std::exchange(last_children[{parent, child.entry.kind}], number);
        child.entry.previous_sibling = previous;
        if (previous != 0) {
            (*this)[previous].entry.next_sibling = number;
        } else if (ImageWord* slot = parent != 0 ? first_child_slot((*this)[parent], child.entry.kind) : nullptr) {
            *slot = number;
        }
    }
}

ImageWord* ImageObjectList::first_child_slot(const ImageObject& parent, Kind child) {
    if (parent.entry.kind == Kind::list_box) return &record_of<ImageListBoxRecord>(parent).first_column;
    const auto slot = places_of(child).first_child;
    if (!slot || parent.entry.kind == Kind::message_box) return nullptr;
    return &(record_of<ImageWindowRecord>(parent).*slot);
}

ImageObjectCounts ImageObjectList::counts() const {
    ImageObjectCounts counts;
    for (const ImageObject& object : objects_) {
        if (const auto count = places_of(object.entry.kind).count) counts.*count += 1;
    }
    return counts;
}

}  // namespace qv::database
