// The dialog of the screenset's own properties, kept in its header: its identifier, the copybook options and a few
// texts. The mouse buttons share the command, for they were once a page of it.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/screens.h"
#include "painter/core/document.h"
#include "painter/core/header.h"
#include "painter/settings/mouse_buttons.h"
#include "painter/settings/options.h"
#include "painter/state/file_state.h"

namespace qv::painter {

class ScreensetProperties {
public:
    /// The dialog changes the copybook's `options`, which the document only lends for reading.
    ScreensetProperties(Clients& clients, Document& document, Options& options, MouseButtons& mouse_buttons,
                        Messages& messages)
        : clients_(clients),
          document_(document),
          options_(options),
          mouse_buttons_(mouse_buttons),
          messages_(messages) {}

    /// A request of its dialog.
    void serve();

private:
    void prepare();
    void apply();
    /// Shows what is stored again.
    void restore();
    void show_copybook_options();
    void take_dialog(DbHeadRecord& header);

    Clients& clients_;
    Document& document_;
    Options& options_;
    MouseButtons& mouse_buttons_;
    Messages& messages_;
    /// The dialog was last closed without confirming it.
    bool left_ = false;
};

}  // namespace qv::painter
