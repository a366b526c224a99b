// The data grid that a wizard asks for: an ActiveX control in the user control of the new window, with the columns
// that the wizard lists after its block.
#pragma once

#include "interfaces/progocx_parm_block.h"
#include "painter/clients/database_client.h"
#include "painter/create/activex_controls.h"
#include "painter/selection/control_selection.h"

namespace qv::painter {

class WizardGrid {
public:
    WizardGrid(DatabaseClient& database, Screens& screens, ControlSelection& controls, const CurrentObject& current,
               ActivexControls& activex)
        : database_(database), screens_(screens), controls_(controls), current_(current), activex_(activex) {}

    /// In the first control of `window`, which must be a user control; nothing happens without one.
    void add(const CurrentWindow& window, std::size_t column_count, ConstBytes columns);

private:
    DatabaseClient& database_;
    Screens& screens_;
    ControlSelection& controls_;
    const CurrentObject& current_;
    ActivexControls& activex_;
};

}  // namespace qv::painter
