#include "desktop/gui/back_end.h"

#include "desktop/gui/drawing/text_access.h"
#include "desktop/gui/families.h"

namespace qv::desktop {

BackEnd::BackEnd(Gui& gui) : gui_(gui) {
    describe_surfaces_for_screen_readers();
    for (const auto add_family :
         {add_system_functions,     add_window_functions,    add_menu_functions,    add_event_functions,
          add_pointer_functions,    add_tracking_functions,  add_text_functions,    add_font_functions,
          add_colour_functions,     add_bitmap_functions,    add_control_functions, add_button_functions,
          add_scroll_bar_functions, add_field_functions,     add_list_functions,    add_selection_box_functions,
          add_item_functions,       add_group_box_functions, add_label_functions,   add_progress_functions,
          add_notebook_functions}) {
        add_family(functions_);
    }
}

void BackEnd::add_entries(ProgramTable& programs) {
    programs.add("LAT2NT", entry([this](Lat2ParmBlock& block, Bytes first, Bytes second, Bytes third) {
                     const std::array records{first, second, third};
                     block.status = functions_.call(gui_, block, records);
                 }));

    // Qt is the class library, and every handle has its widget from the start: there is nothing to load or to wrap.
    for (const char* name : {"GXHOST", "LAT2CLIB", "L2C-fromL2Handle"}) programs.add(name, entry([] {}));
    programs.add("L2C-runUntilEmpty", entry([this] { gui_.events.pump(); }));
    programs.add("L2C-processSingleMessage", entry([this] { gui_.events.sleep(); }));
    // For a program that waits for another process: whether a person has given input in the meantime.
    programs.add("QV-input-waiting", entry([this](Native<std::uint32_t>& waiting) {
                     gui_.events.pump();
                     waiting = gui_.events.peek([](const QueuedEvent& event) { return event.is_input(); }) ? 1 : 0;
                 }));
    // The same, for a program that waits at most so many milliseconds: what comes meanwhile is handled at once, as
    // the questions of a screen reader must be.
    programs.add("QV-await-input", entry([this](Native<std::uint32_t>& patience) {
                     gui_.events.sleep_at_most(std::chrono::milliseconds(patience.value()));
                 }));
}

}  // namespace qv::desktop
