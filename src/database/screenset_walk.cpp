/*
 * Reads the objects of a screenset into a list, puts that list in the common order, and then
 * selects each object and reads its controls for the visitor. Counting uses the same list, so the
 * count agrees with the number of visits in a complete walk. The store tells the end of a list by
 * an error status, which must be told apart from a real failure.
 */
#include "database/screenset_walk.h"

#include "database/names.h"

namespace qv::database {
namespace {

DbResult<std::vector<StoredObject>> objects_in_order(StoreClient& store) {
    std::vector<StoredObject> objects;
    auto object = store.next_object();
    // The object has been moved into the list, so the handle to go on from is taken there.
    for (; object; object = store.next_object(objects.back().handle)) objects.push_back(std::move(*object));
    if (object.error() != FsiStatus::no_object) return DbFailure::of(object.error());

    // Stable, so both groups keep their order: window, page, dialog becomes window, dialog, page.
    std::stable_partition(objects.begin(), objects.end(), [](const StoredObject& candidate) {
        return candidate.block.object_class() != ObjectClass::notebook_page;
    });
    return objects;
}

DbResult<std::vector<StoredControl>> select_controls(StoreClient& store, const StoredObject& object) {
    if (const FsiStatus status = store.select_object(object.handle); status != FsiStatus::ok)
        return DbFailure::of(status);

    std::vector<StoredControl> controls;
    // A message box is selected like the others, but its controls are not asked for.
    if (object.block.object_class() == ObjectClass::message_box) return controls;
    auto control = store.next_control();
    for (; control; control = store.next_control(control->slot)) controls.push_back(*control);
    if (control.error() != FsiStatus::end) return DbFailure::of(control.error());
    return controls;
}

}  // namespace

DbOutcome for_each_object(StoreClient& store,
                          const std::function<DbOutcome(const StoredObject&, std::span<const StoredControl>)>& visit) {
    const auto objects = objects_in_order(store);
    if (!objects) return objects.error();

    // The list is complete before the first visit, so a failure to read it means that nothing is
    // visited.
    for (const StoredObject& object : *objects) {
        const auto controls = select_controls(store, object);
        const DbOutcome visited = controls ? visit(object, *controls) : outcome_of(controls);
        // The first failure, of the selection or of the visitor, ends the walk.
        if (!visited) return about(plain_name(object.name), visited.error());
    }
    return Done{};
}

DbResult<std::size_t> count_objects(StoreClient& store) {
    const auto objects = objects_in_order(store);
    if (!objects) return objects.error();
    return objects->size();
}

DbFailure about(std::string_view name, DbFailure failure) {
    if (failure.name.empty()) failure.name = name;
    return failure;
}

}  // namespace qv::database
