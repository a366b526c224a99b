/*
 * Shows a catalogue message about an unportable setting if such warnings are on.
 */
#include "painter/properties/portability.h"

#include "interfaces/painter/data/options.h"

namespace qv::painter {

bool Portability::allows(Unportable feature) {
    if (feature == Unportable::nothing || !screens_[pnt::portability_warnings]) return true;
    screens_[pnt::error_text] = catalogue_.text("GENERIC", number_of(feature)).value_or("");
    // Set beforehand, so the setting is refused only if the dialog changes this to stay.
    screens_[pnt::dialog_result] = DialogResult::accepted;
    screens_.run(procedure::gen_error);
    return screens_[pnt::dialog_result] != DialogResult::stay;
}

}  // namespace qv::painter
