/*
 * Routes five names to one form editor and one name to the menu bars. The editor's names all carry
 * its canceller, so cancelling the least of them acts on the same editor as cancelling fem.
 */
#include "library/formeditor_entries.h"

namespace qv {

void add_formeditor_entries(ProgramTable& programs, Loadable<FormEditor>& editor, Loadable<MenuBars>& menu_bars) {
    const auto add = [&](std::string_view name, auto function) {
        programs.add(name, entry(function), editor.canceller());
    };
    add("fem", [&editor](FemParmBlock& block, Bytes second, Bytes third, Bytes fourth) {
        editor->call(block, second, third, fourth);
    });
    add("FEM-CREATE-NAME", [&editor](FemNameRequest& request) { editor->create_name(request); });
    add("FEM-UNSHOW-WINDOWS", [&editor] { editor->unshow_windows(); });
    add("FEM-TEMP-DELETE-WINDOWS", [&editor] { editor->temp_delete_windows(); });
    add("FEM-RESTORE-WINDOWS", [&editor] { editor->restore_windows(); });

    // The result of the call is handed back to the entry, where the editor's lambdas return
    // nothing.
    programs.add(real_menus_program, entry([&menu_bars](ActbarCallBlock& block, Bytes tool_block) {
                     return menu_bars->call(block, tool_block);
                 }),
                 menu_bars.canceller());
}

}  // namespace qv
