// Whether the last change of a selection can be taken back. The Undo command follows it.
#pragma once

#include "painter/clients/screens.h"

namespace qv::painter {

enum class Undoable { nothing, arrangement, move_or_size };

class UndoState {
public:
    explicit UndoState(Screens& screens) : screens_(screens) {}

    Undoable what() const { return what_; }

    void set(Undoable what) {
        what_ = what;
        screens_.run(what == Undoable::nothing ? procedure::disable_undo : procedure::enable_undo);
    }

private:
    Screens& screens_;
    Undoable what_ = Undoable::nothing;
};

}  // namespace qv::painter
