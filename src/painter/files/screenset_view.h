// Takes a screenset's windows off the surface, and puts those of the next one on it with its settings. It needs ten
// collaborators because opening a screenset resets all that shows the last one: the workspace's grid, the header's
// settings, the painter's screens, the first window, the current object with the window and control selections and
// the status line, and the notices to the other features; the database holds the windows that it puts back.
#pragma once

#include "painter/clients/clients.h"
#include "painter/core/selection.h"
#include "painter/files/first_window.h"
#include "painter/selection/control_selection.h"
#include "painter/workspace/workspace.h"

namespace qv::painter {

/// The names of what is to be current. Without them it is the first window.
struct Focus {
    std::string window;
    std::string object;
};

class ScreensetView {
public:
    ScreensetView(Clients& clients, Header& header, Workspace& workspace, FirstWindow& first_window,
                  Selection& selection, const Notices& notices)
        : clients_(clients),
          header_(header),
          workspace_(workspace),
          first_window_(first_window),
          selection_(selection),
          notices_(notices) {}

    /// Before the database drops the screenset.
    void close();
    /// `opened_file`: the file just opened, named when nothing of it can be shown.
    void open(const Focus& focus = {}, std::string_view opened_file = {});

    /// Takes the grid and the resource files from the screenset, also after a tool has changed them.
    void read_settings();

private:
    bool restore(const Focus& focus);
    void tell_of_hidden_windows();

    Clients& clients_;
    Header& header_;
    Workspace& workspace_;
    FirstWindow& first_window_;
    Selection& selection_;
    const Notices& notices_;
};

}  // namespace qv::painter
