// Whose dialog it is: the screenset's, a window's or a control's.
#pragma once

#include "interfaces/db_control_block.h"

namespace qv::dialog {

struct DialogOwner {
    DialogLevel level = DialogLevel::screenset;
    StoreHandle window = 0;   ///< Also a dialog box or a page; for a control, the one that holds it.
    StoreHandle control = 0;  ///< Its slot.

    /// Keys that the level does not use are ignored, and an unknown level is the screenset.
    static DialogOwner of(const DbControlBlock& block) {
        if (block.dialog_level == DialogLevel::window) return {DialogLevel::window, block.record_key};
        if (block.dialog_level == DialogLevel::control)
            return {DialogLevel::control, block.record_key, block.second_key};
        return {};
    }

    bool operator==(const DialogOwner&) const = default;
};

}  // namespace qv::dialog
