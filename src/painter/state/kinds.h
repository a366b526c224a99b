// What the painter knows about each kind of object: its other numberings, and which functions of the form editor and
// which dialog serve it.
#pragma once

#include "interfaces/control_record.h"
#include "interfaces/fem_codes.h"
#include "interfaces/painter/object_kind.h"
#include "interfaces/painter/procedures.h"

namespace qv::painter {

inline constexpr FemFunction no_function{};

struct KindInfo {
    ObjectKind kind;
    FemObjectType type;
    ControlKind stored_as;  ///< Only for controls.
    FemFunction create;
    FemFunction get;
    FemFunction select;
    FemFunction move;
    FemFunction size;
    FemFunction remove;
    Procedure dialog;
};

/// For `ObjectKind::nothing` and the like, a row without functions.
const KindInfo& info_of(ObjectKind kind);

/// `ObjectKind::unknown` for a type that the form editor does not have.
ObjectKind kind_of(FemObjectType type);

}  // namespace qv::painter
