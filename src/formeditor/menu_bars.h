// The program behind `qvactbar` that shows a window's stored menus on its real window, and takes them away.
#pragma once

#include "interfaces/actbar_call_block.h"
#include "platform/gui_client.h"
#include "store/store_client.h"

namespace qv {

class MenuBars {
public:
    MenuBars(Runtime& runtime, Loadable<Store>& store) : gui_(runtime.programs), store_(store) {}

    /// The function `edit` goes on to the program `menu_editor_program`, which may be absent.
    CallOutcome call(ActbarCallBlock& block, Bytes tool_block);

private:
    void show(GuiHandle window, StoreHandle record);

    GuiClient gui_;
    StoreClient store_;
};

inline constexpr std::string_view menu_editor_program = "qvmenudef";

}  // namespace qv
