// The commands of the palette and the Create menu.
#pragma once

#include "painter/create/control_creator.h"
#include "painter/create/window_creator.h"

namespace qv::painter {

// Routes a creation command to the window or control creator, with a placing hint in the status
// line where the pointer is needed. Only a success marks the file changed and sends notices. The
// collaborators are held by reference and must outlive it.
class ObjectCreator {
public:
    ObjectCreator(Screens& screens, FileState& file, StatusLine& status_line, WindowCreator& windows,
                  ControlCreator& controls, const Notices& notices)
        : screens_(screens),
          file_(file),
          status_line_(status_line),
          windows_(windows),
          controls_(controls),
          notices_(notices) {}

    void create(ObjectKind kind);

private:
    Screens& screens_;
    FileState& file_;
    StatusLine& status_line_;
    WindowCreator& windows_;
    ControlCreator& controls_;
    const Notices& notices_;
};

}  // namespace qv::painter
