// Embedded OLE objects. Without an OLE container they get no window, and their records are kept as they are.
#pragma once

#include "formeditor/controls/kind.h"

namespace qv::formeditor {

class OleObjects : public Kind {
public:
    using Kind::Kind;

    Outcome<Control> draft(const Call& /*call*/) override { return FemStatus::ole_not_available; }
    Outcome<GuiHandle> make_window(Control& /*control*/, GuiHandle /*parent*/) override { return GuiHandle::none; }
    FemStatus describe(const Control& /*control*/, const Call& /*call*/) override {
        return FemStatus::ole_not_available;
    }
    Outcome<Showing> amend(Control& /*control*/, const Call& /*call*/) override { return FemStatus::ole_not_available; }
    bool takes_font() const override { return false; }
};

}  // namespace qv::formeditor
