// The screenset that a store holds: its contents, and the views and tables through which the functions work on them.
#pragma once

#include "store/model/color_table.h"
#include "store/model/current_object.h"
#include "store/model/dependency_callback.h"
#include "store/model/dependency_chains.h"
#include "store/model/field_tree.h"
#include "store/model/font_table.h"

namespace qv::store {

struct Screenset {
    explicit Screenset(ProgramTable& programs) : callback(programs) {}
    Screenset(const Screenset&) = delete;
    Screenset& operator=(const Screenset&) = delete;

    Contents contents;
    NameTable names{contents};
    DependencyChains dependencies{contents, names};
    FieldTree fields{contents};
    ObjectChain objects{contents};
    CurrentObject current{contents, objects};
    FontTable fonts;
    ColorTable colors;
    DependencyCallback callback;
};

}  // namespace qv::store
