/*
 * Chooses the resources in use, lists and measures them, and creates the objects that show them.
 * Creating needs a window; the other calls concern none and pass `GuiHandle::none`. Names travel
 * as text areas, and a resource added with `add_bitmap` or `use_file` has to be there before it
 * can be found by its name.
 */
#include "platform/clients/gui_resources.h"

namespace qv {

Lat2Status GuiResources::use_file(std::string_view file_name) {
    GuiText name(file_name);
    Lat2InitRecord record{.name_length = name.length()};
    return gui_.call(Lat2Function::use_resource_file, GuiHandle::none, bytes_of(record), name);
}

Lat2Status GuiResources::add_bitmap(std::string_view entry) {
    GuiText kind("BITMAPS");
    GuiText line(entry);
    // No record goes along, just the two texts, and their order counts: first the kind, then the
    // entry.
    return gui_.call(Lat2Function::add_resource, GuiHandle::none, kind, line);
}

GuiResult<std::vector<std::string>> GuiResources::names(ResourceKind kind) {
    GuiText kind_name(kind == ResourceKind::icon ? "icons" : "bitmaps");
    // The same function is asked twice. Without an area for the names it gives their count; with
    // one it fills it.
    auto list = gui_.query(Lat2Function::list_resources, GuiHandle::none, Lat2ResourceListRecord{kind}, kind_name);
    if (!list) return list.error();

    ByteBuffer area(list->count * sizeof(ResourceName));
    const Lat2Status status =
        gui_.call(Lat2Function::list_resources, GuiHandle::none, bytes_of(*list), kind_name, area);
    if (status != Lat2Status::ok) return status;

    std::vector<std::string> names;
    // The names lie one after another in slots of equal size: three names are read at 0, 1 and 2
    // times `sizeof(ResourceName)`. With a count of 0 the area is empty and so is the result.
    for (std::size_t at = 0; at < area.size(); at += sizeof(ResourceName)) {
        names.push_back(load_padded<ResourceName>(area, at).str());
    }
    return names;
}

GuiResult<GuiSize> GuiResources::bitmap_size(std::string_view name) {
    GuiText text(name);
    const auto record =
        gui_.query(Lat2Function::bitmap_size, GuiHandle::none, Lat2ObjectRecord{.name_length = text.length()}, text);
    if (!record) return record.error();
    return record->bounds.rect().size();
}

GuiResult<GuiHandle> GuiResources::create_bitmap(GuiHandle window, GuiPoint position, std::string_view name) {
    return create(Lat2Function::create_bitmap, window, position, name);
}

GuiResult<GuiHandle> GuiResources::create_icon(GuiHandle window, GuiPoint position, std::string_view name) {
    return create(Lat2Function::create_icon, window, position, name);
}

GuiResult<GuiHandle> GuiResources::create(Lat2Function function, GuiHandle window, GuiPoint position,
                                          std::string_view name) {
    GuiText text(name);
    // Width and height stay at their defaults, as the caller gives a position and no size.
    Lat2ObjectRecord record{.bounds = {position.x, position.y}, .name_length = text.length()};
    return gui_.create(function, window, bytes_of(record), text);
}

}  // namespace qv
