// The objects of an image that is being built: their entries, their records, and where each came from.
#pragma once

#include <map>

#include "interfaces/db_failure.h"
#include "interfaces/image_objects.h"

namespace qv::database {

struct ImageObject {
    ImageObjectEntry entry;  ///< Its offsets count from the start of the area.
    std::string name;
    StoreHandle parent_window = 0;
    std::uint16_t list_box = 0;  ///< For a column: its parent in place of the window.
    StoreHandle dialog = 0;
    std::size_t action_bar_length = 0;
    std::vector<RecordHandle> pages;  ///< For a notebook: the handles of their names.
};

class ImageObjectList {
public:
    /// Adds an object whose record is the next thing appended to the area. `slot` is 0 for anything but a control.
    std::uint16_t add(ImageObject object, StoreHandle window, StoreHandle slot);
    bool full() const { return objects_.size() >= ImageObjectEntry::desktop - 1; }

    /// 0 when the image has no such object.
    std::uint16_t find(StoreHandle window, StoreHandle slot = 0) const;
    ImageObject& operator[](std::uint16_t number) { return objects_[number - 1]; }
    std::span<ImageObject> all() { return objects_; }
    std::uint16_t size() const { return static_cast<std::uint16_t>(objects_.size()); }

    ByteBuffer& area() { return area_; }
    /// The object's record, or something that was appended `behind` bytes after its start.
    template <Record T>
    T& record_of(const ImageObject& object, std::size_t behind = 0) {
        return *view_as<T>(area_, object.entry.record + behind);
    }

    /// Gives every object its parent and its siblings, and every parent its first child of each kind.
    void link_hierarchy();
    ImageObjectCounts counts() const;

private:
    ImageWord* first_child_slot(const ImageObject& parent, ImageObjectKind child);

    std::vector<ImageObject> objects_;
    std::map<std::pair<StoreHandle, StoreHandle>, std::uint16_t> numbers_;
    ByteBuffer area_;
};

}  // namespace qv::database
