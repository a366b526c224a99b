#include "library/tools_entries.h"

#include "interfaces/font_map_request.h"

namespace qv {

void add_tools_entries(ProgramTable& programs, Loadable<MacroProcessor>& macros, Loadable<ClassGenerator>& classes,
                       Loadable<ActionBarService>& action_bars) {
    programs.add(macro_program, entry([&macros](MacroCallBlock& block) { macros->call(block); }), macros.canceller());
    programs.add(class_generator, entry([&classes](ClassTemplateRequest& request) { classes->call(request); }),
                 classes.canceller());
    programs.add(action_bar_program, entry([&action_bars](ActbarCallBlock& block, Bytes second) {
                     return action_bars->call(block, second);
                 }),
                 action_bars.canceller());

    // The window system finds the nearest typeface by itself, so no font needs another in its place.
    programs.add(font_map_program, entry([](FontMapRequest& request) { request.status = FontMapStatus::not_mapped; }));
}

}  // namespace qv
