// The typed way to the extension services `qvx`. Rectangles are in pixels. A dead handle is no failure.
#pragma once

#include <string>

#include "interfaces/winx_parm_block.h"
#include "runtime/runtime.h"

namespace qv {

class WinxClient {
public:
    explicit WinxClient(Runtime& runtime) : runtime_(runtime) {}

    WinxStatus initialise(GuiHandle main_window);
    WinxStatus finish();

    /// Makes a new control keep the handles in place and show their cursors.
    WinxStatus subclass(GuiHandle control);
    /// The same for a new window, whose keys then go to `main_window`.
    WinxStatus attach_window(GuiHandle window, GuiHandle main_window);

    /// Raises `object` and draws handles around it on `parent`: black ones when it can be sized, else grey.
    WinxStatus select(GuiHandle object, GuiHandle parent, bool sizeable);
    /// Draws black handles around a rectangle of the window's client area.
    WinxStatus select_rectangle(GuiHandle window, const GuiRect& pixels, bool sizeable = true);
    /// The members of a multiple selection have grey handles just inside their edges.
    WinxStatus add_to_selection(GuiHandle object, GuiHandle parent);
    WinxStatus remove_from_selection(GuiHandle object);
    WinxStatus clear_selection();
    /// The black handle at the place of the mouse event last taken.
    SelectionHandle handle_under_pointer();

    WinxStatus send_to_back(GuiHandle object);
    WinxStatus bring_to_front(GuiHandle object);

    /// Starts a program without a shell and does not wait for it. Double quotes keep a word's blanks.
    WinxStatus run_program(std::string_view command);
    /// Empty when there is no such value.
    std::string registry_value(std::string_view key, std::string_view name);
    std::string product_version();

private:
    WinxParmBlock call(WinxParmBlock block);

    Runtime& runtime_;
};

}  // namespace qv
