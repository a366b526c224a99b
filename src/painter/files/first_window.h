// The window that the screenset shows first when an application runs it.
#pragma once

#include "painter/core/header.h"
#include "painter/selection/window_selection.h"

namespace qv::painter {

class FirstWindow {
public:
    FirstWindow(Screens& screens, DatabaseClient& database, Header& header, FileState& file, WindowSelection& windows,
                Messages& messages)
        : screens_(screens),
          database_(database),
          header_(header),
          file_(file),
          windows_(windows),
          messages_(messages) {}

    /// Empty when there is none.
    std::string name();
    void set(std::string_view name);

    /// Makes it current, or nothing when the screenset has none.
    void show();

    /// After a window was created or renamed: it becomes the first if it was that already, or if none is.
    void follow(std::string_view old_name, std::string_view new_name);

private:
    Screens& screens_;
    DatabaseClient& database_;
    Header& header_;
    FileState& file_;
    WindowSelection& windows_;
    Messages& messages_;
};

}  // namespace qv::painter
