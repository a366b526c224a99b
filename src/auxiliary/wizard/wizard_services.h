// The program `WIZTOOLS`: laid-out messages, choosers and the starting of programs, for wizards that run beside the
// painter. Each method is one of its entries.
#pragma once

#include <map>

#include "auxiliary/wizard/message_layout.h"
#include "interfaces/wiztools_parm_block.h"
#include "runtime/process.h"
#include "runtime/runtime.h"

namespace qv {

class WizardServices {
public:
    explicit WizardServices(Runtime& runtime) : runtime_(runtime), gui_(runtime.programs) {}

    void initialise(GuiHandle owner, WiztoolsParmBlock& block);      ///< `WIZTOOLS`
    void load_messages(GuiHandle owner, WiztoolsParmBlock& block);   ///< `WT-LOAD-MESSAGES`
    void show_message(GuiHandle owner, WiztoolsParmBlock& block);    ///< `WT-SHOW-MESSAGE`
    void browse_files(GuiHandle owner, WiztoolsParmBlock& block);    ///< `WT-BROWSE-FILES`
    void browse_folders(GuiHandle owner, WiztoolsParmBlock& block);  ///< `WT-BROWSE-FOLDERS`
    void get_directory(GuiHandle owner, WiztoolsParmBlock& block);   ///< `WT-GET-DIR`
    void start_program(GuiHandle owner, WiztoolsParmBlock& block);   ///< `WT-WINEXEC`

private:
    wizard::MessageFont font_of(GuiHandle window);

    Runtime& runtime_;
    GuiClient gui_;
    std::map<std::uint32_t, std::vector<wizard::MessageRun>> messages_;
    int line_height_ = 0;
    std::vector<Process> started_;
};

}  // namespace qv
