// The data grid that a wizard asks for: an ActiveX control in the user control of the new window, with the columns
// that the wizard lists after its block.
#pragma once

#include "interfaces/progocx_parm_block.h"
#include "painter/clients/clients.h"
#include "painter/clients/database_client.h"
#include "painter/core/selection.h"
#include "painter/create/activex_controls.h"
#include "painter/selection/control_selection.h"

namespace qv::painter {

class WizardGrid {
public:
    WizardGrid(Clients& clients, Selection& selection, ActivexControls& activex)
        : clients_(clients), selection_(selection), activex_(activex) {}

    /// In the first control of `window`, which must be a user control; nothing happens without one.
    void add(const CurrentWindow& window, std::size_t column_count, ConstBytes columns);

private:
    Clients& clients_;
    Selection& selection_;
    ActivexControls& activex_;
};

}  // namespace qv::painter
