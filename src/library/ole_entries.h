// The container of embedded objects, and its names in the table of programs.
#pragma once

#include "platform/ole/ole_container.h"
#include "runtime/loadable.h"

namespace qv {

class OlePrograms {
public:
    explicit OlePrograms(Runtime& runtime);

private:
    Loadable<OleContainer> container_;
};

}  // namespace qv
