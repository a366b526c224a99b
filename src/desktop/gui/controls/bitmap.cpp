// Bitmaps and icons, and the resources that they show.
#include <QLabel>

#include "desktop/gui/controls/control.h"
#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

// A label that has the size of its picture, converted to units once at creation and kept for every
// later placing.
class Bitmap : public Control {
public:
    Bitmap(GuiObject& parent, GuiPoint position, const QPixmap& picture)
        : Control(parent, *new QLabel, GuiObjectType::bitmap), size_(to_units(picture.size())) {
        static_cast<QLabel&>(widget()).setPixmap(picture);
        appear(GuiRect::at(position, size_));
    }

    // Takes over the position alone; a wanted size is ignored, so the picture is neither cut nor
    // given spare room.
    void place(const GuiRect& bounds) override { Control::place(GuiRect::at(bounds.position(), size_)); }

private:
    GuiSize size_;
};

// Gives null, and makes no widget, when the resources have no picture of this kind and name.
template <ResourceKind kind>
GuiObject* create_picture(Gui& gui, Parent window, const Lat2ObjectRecord& record, Bytes name) {
    const QPixmap picture = gui.resources.picture(kind, bytes_in(name, record.name_length));
    return picture.isNull() ? nullptr : new Bitmap(window.object, record.bounds.rect().position(), picture);
}

/// Of the bitmap that is named, or with no name, of the one that the handle shows.
Lat2Status bitmap_size(Gui& gui, const Lat2ParmBlock& block, Lat2ObjectRecord& record, Bytes text) {
    const std::string_view name = trim(bytes_in(text, record.name_length));
    const auto* const shown = gui.objects.find_as<Bitmap>(block.handle);
    const GuiSize size = name.empty() && shown ? shown->bounds().size()
                                               : to_units(gui.resources.picture(ResourceKind::bitmap, name).size());
    // A picture that was not found is a null `QPixmap`, whose width is 0, and leaves the record
    // unchanged.
    if (size.width <= 0) return Lat2Status::unavailable;
    record.bounds = Lat2Bounds::of(GuiRect::at(record.bounds.rect().position(), size));
    return Lat2Status::ok;
}

Lat2Status use_resource_file(Gui& gui, const Lat2InitRecord& record, Bytes name) {
    return gui.resources.use_file(bytes_in(name, record.name_length)) ? Lat2Status::ok : Lat2Status::unavailable;
}

Lat2Status add_resource(Gui& gui, Bytes kind_name, Bytes line) {
    // Only "ICONS", in any case and with blanks around it trimmed, means icons; every other kind
    // name is taken as bitmaps.
    const bool is_icon = equal_ignoring_case(trim(bytes_in(kind_name)), "ICONS");
    const bool added = gui.resources.add(is_icon ? ResourceKind::icon : ResourceKind::bitmap, bytes_in(line));
    return added ? Lat2Status::ok : Lat2Status::unavailable;
}

// `count` goes in as the most names wanted and comes back as the number given. Zero asks for the
// total and writes no names, so a caller can size its area first.
void list_resources(Gui& gui, Lat2ResourceListRecord& record, Bytes /*kind_name*/, Bytes area) {
    std::vector<std::string> names = gui.resources.names(record.kind);
    if (record.count != 0) {
        // The area bounds the list as well: with 10 names, a count of 4 and room for 6, four are
        // written and `count` stays 4.
        names.resize(std::min({names.size(), std::size_t{record.count}, area.size() / sizeof(ResourceName)}));
        for (std::size_t i = 0; i < names.size(); ++i)
            *view_as<ResourceName>(area, i * sizeof(ResourceName)) = names[i];
    }
    record.count = to_word(std::ssize(names));
}

}  // namespace

void add_bitmap_functions(FunctionTable& table) {
    table.add(Lat2Function::create_bitmap, create_picture<ResourceKind::bitmap>);
    table.add(Lat2Function::create_colour_bitmap, create_picture<ResourceKind::bitmap>);
    table.add(Lat2Function::create_icon, create_picture<ResourceKind::icon>);
    table.add(Lat2Function::bitmap_size, bitmap_size);
    table.add(Lat2Function::use_resource_file, use_resource_file);
    table.add(Lat2Function::add_resource, add_resource);
    table.add(Lat2Function::list_resources, list_resources);
}

}  // namespace qv::desktop
