#include "library/activex_entries.h"

namespace qv {

ActivexPrograms::ActivexPrograms(Runtime& runtime, DesktopLoader& desktop)
    : support_(runtime, desktop), viewer_(runtime, desktop) {
    ProgramTable& programs = runtime.programs;
    for (const std::string_view name : {"PROGOCX", "progocx"}) {
        programs.add(name, entry([this](ProgocxParmBlock& block) { support_->call(block); }), support_.canceller());
    }
    programs.add(ActivexSupport::closed_window_entry, entry([this](const Native<ObjectRef>& event) {
                     // A window that closes after a cancel has no control here any more.
                     if (support_.loaded()) support_->window_closed(event);
                 }));

    // The class of a control, as text that a person can paste where they write its program.
    programs.add("axclip", entry([&runtime](const Native<GuiHandle>& /*owner*/, const Text<256>& identifier) {
                     GuiClient(runtime.programs).system.set_clipboard_text(trim(identifier.view()));
                 }));

    programs.add("QVPRPVW", entry([this](const PrpvwParmBlock& block) { viewer_->call(block); }), viewer_.canceller());
    programs.add(PropertyViewerWindow::change_entry,
                 entry([this](const PropertyChange& change) { viewer_->property_changed(change); }));
}

}  // namespace qv
