// The dialog of the screenset's own properties, kept in its header: its identifier, the copybook options and a few
// texts. The mouse buttons share the command, for they were once a page of it.
#pragma once

#include "painter/clients/screens.h"
#include "painter/core/header.h"
#include "painter/settings/mouse_buttons.h"
#include "painter/settings/options.h"
#include "painter/state/file_state.h"

namespace qv::painter {

class ScreensetProperties {
public:
    ScreensetProperties(Screens& screens, DatabaseClient& database, Header& header, Options& options,
                        MouseButtons& mouse_buttons, FileState& file, Messages& messages)
        : screens_(screens),
          database_(database),
          header_(header),
          options_(options),
          mouse_buttons_(mouse_buttons),
          file_(file),
          messages_(messages) {}

    /// A request of its dialog.
    void serve();

private:
    void prepare();
    void apply();
    /// Shows what is stored again.
    void restore();
    void take_dialog(DbHeadRecord& header);

    Screens& screens_;
    DatabaseClient& database_;
    Header& header_;
    Options& options_;
    MouseButtons& mouse_buttons_;
    FileState& file_;
    Messages& messages_;
};

}  // namespace qv::painter
