// Holds the dialog that is in use for one purpose. Each use gets a new one, so nothing lingers from the last.
#pragma once

#include "desktop/gui/services/message_box.h"
#include "desktop/screens/binder/bound_dialog.h"
#include "interfaces/painter/data/main_window.h"

namespace qv::desktop {

class DialogSlot {
public:
    DialogSlot(Gui& gui, PntDataBlock& data) : gui_(gui), data_(data) {}
    ~DialogSlot() { delete dialog_; }
    DialogSlot(const DialogSlot&) = delete;
    DialogSlot& operator=(const DialogSlot&) = delete;

    /// Hidden, in place of the one before.
    BoundDialog& build(Form form) {
        delete dialog_;
        dialog_ = new BoundDialog(gui_, data_, std::move(form), dialog_parent(gui_, data_[pnt::main_window]));
        return *dialog_;
    }
    /// Null before the first use.
    BoundDialog* dialog() const { return dialog_; }

private:
    Gui& gui_;
    PntDataBlock& data_;
    QPointer<BoundDialog> dialog_;  ///< Its parent may destroy it first.
};

}  // namespace qv::desktop
