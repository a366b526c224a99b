/*
 * Turns the wizard's block into calls on the first window, the grid and the file state. The grid
 * goes into whatever window is current once the first window has been shown, so it comes last.
 */
#include "painter/wizard/wizard_screenset.h"

#include "interfaces/painter/data/screenset.h"

namespace qv::painter {

void WizardScreenset::lay_out(const WizardBlock& wizard, ConstBytes columns, bool has_windows) {
    if (has_windows) first_window_.set(wizard.layout == wizard_second_layout ? "WIN-02" : "WIN-01");
    // The first window's ActiveX controls are made once the screenset is complete.
    clients_.editor.set_live_activex(false);
    first_window_.show();
    clients_.editor.set_live_activex(true);
    if (wizard.data_grid == 1) grid_.add(current_.window, wizard.column_count, columns);
}

void WizardScreenset::name(const WizardBlock& wizard) {
    const std::string named(wizard_text(wizard.file_name));
    // Without a name from the wizard, the file keeps the one it has.
    if (!named.empty())
        file_.name = file_names_.absolute(screenset_.path_for_writing(named, screenset_extension).value_or(named));
    clients_.screens[pnt::file_origin] = pnt::FileOrigin::file;
}

}  // namespace qv::painter
