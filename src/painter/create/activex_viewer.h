// The property viewer of ActiveX controls: it belongs to the painter's main window and shows the current control's
// properties whenever an ActiveX control becomes current.
#pragma once

#include "painter/clients/screens.h"
#include "painter/create/activex_controls.h"
#include "painter/state/notices.h"

namespace qv::painter {

class ActivexViewer {
public:
    ActivexViewer(ProgramTable& programs, Screens& screens, const CurrentObject& current, ActivexControls& activex,
                  Notices& notices);

    /// After the person changed a property of the current control in the viewer: the control's data is stored,
    /// and the screenset is changed.
    void keep_change();

private:
    void follow_selection();

    ProgramTable& programs_;
    Screens& screens_;
    const CurrentObject& current_;
    ActivexControls& activex_;
};

}  // namespace qv::painter
