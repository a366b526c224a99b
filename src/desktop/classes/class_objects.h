// The objects of the class library by their references. A reference dies with its Qt object.
#pragma once

#include <map>

#include <QObject>
#include <QPointer>

#include "interfaces/class_library.h"

namespace qv::desktop {

/// An object that is only a value, such as a picture or a font.
template <typename Value>
struct ValueObject : QObject {
    explicit ValueObject(Value held) : value(std::move(held)) {}
    Value value;
};

class ClassObjects {
public:
    /// An object has one reference, however often it is asked for. Null has none.
    ObjectRef reference_to(QObject* object);

    /// The table owns it until it is released.
    template <typename Value>
    ObjectRef hold(Value value) {
        auto* const object = new ValueObject<Value>(std::move(value));
        object->setParent(&values_);
        return reference_to(object);
    }

    /// Null when the object is gone or of another class.
    template <typename Kind>
    Kind* find(ObjectRef reference) const {
        const auto found = objects_.find(reference);
        return found == objects_.end() ? nullptr : dynamic_cast<Kind*>(found->second.data());
    }

    void release(ObjectRef reference);

private:
    std::map<ObjectRef, QPointer<QObject>> objects_;
    std::uint32_t last_reference_ = 0;
    QObject values_;
};

}  // namespace qv::desktop
