// The window that the screenset shows first when an application runs it.
#pragma once

#include "painter/clients/clients.h"
#include "painter/core/document.h"
#include "painter/core/header.h"
#include "painter/selection/window_selection.h"

namespace qv::painter {

class FirstWindow {
public:
    FirstWindow(Clients& clients, Document& document, WindowSelection& windows, Messages& messages)
        : clients_(clients), document_(document), windows_(windows), messages_(messages) {}

    /// Empty when there is none.
    std::string name();
    void set(std::string_view name);

    /// Makes it current, or nothing when the screenset has none. With the name of the file just opened, says why
    /// when none of the screenset's windows could be shown.
    void show(std::string_view opened_file = {});

    /// After a window was created or renamed: it becomes the first if it was that already, or if none is.
    void follow(std::string_view old_name, std::string_view new_name);
    /// After a window or a page was deleted. `replace`: it was the first, and the first that remains takes its place.
    void follow_deletion(bool replace);

private:
    bool has_windows();

    Clients& clients_;
    Document& document_;
    WindowSelection& windows_;
    Messages& messages_;
};

}  // namespace qv::painter
