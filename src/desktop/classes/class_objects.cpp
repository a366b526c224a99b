/*
 * Gives Qt objects numbers and takes them back, deleting an object on release only if the table
 * owns it.
 */
#include "desktop/classes/class_objects.h"

namespace qv::desktop {

ObjectRef ClassObjects::reference_to(QObject* object) {
    if (!object) return ObjectRef::none;
    std::erase_if(objects_, [](const auto& entry) { return entry.second.isNull(); });
    for (const auto& [reference, known] : objects_) {
        if (known == object) return reference;
    }
    // Numbers count up from 1 and are not given again after a release, so an old reference does
    // not find a newer object.
    const ObjectRef reference{++last_reference_};
    objects_.emplace(reference, object);
    return reference;
}

void ClassObjects::release(ObjectRef reference) {
    const QObject* const object = find<QObject>(reference);
    objects_.erase(reference);
    if (object && object->parent() == &values_) delete object;
}

}  // namespace qv::desktop
