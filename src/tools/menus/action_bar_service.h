// The program `qvactbar`. It numbers and lists the texts of a window's menus itself, and hands whatever needs real
// windows to the program `real_menus_program`.
#pragma once

#include "database/client/action_bar_client.h"
#include "interfaces/actbar_call_block.h"

namespace qv {

class ActionBarService {
public:
    ActionBarService(Runtime& runtime, Loadable<Database>& database) : programs_(runtime.programs), menus_(database) {}

    CallOutcome call(ActbarCallBlock& block, Bytes second);

private:
    void renumber(ActbarCallBlock& block);
    void next_text(ActbarCallBlock& block, Bytes text);
    void count_unnumbered(ActbarCallBlock& block);
    void number_next(const ActbarCallBlock& block);

    ProgramTable& programs_;
    ActionBarClient menus_;
    StoreHandle walked_window_ = 0;
    std::vector<MenuItem> texts_to_come_;  ///< The next one last.
};

}  // namespace qv
