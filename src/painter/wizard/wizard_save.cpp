#include "painter/wizard/wizard_save.h"

namespace qv::painter {

void WizardSave::save(WizardLink& link, const WizardBlock& wizard) {
    const bool saved = saver_.save() == SaveOutcome::saved;
    // A refused save leaves the screenset under the wizard's name, which Save uses next: the title says so too.
    if (!saved) display_.show_title();
    // Files that go with a screenset that is not there would mislead.
    if (saved && !wizard_text(wizard.target_directory).empty()) write_data_copybook();
    if (saved && wizard.generate_classes == 1) classes_.generate_for_wizard(wizard);
    link.tell();
    if (saved) display_.remember_file();
}

void WizardSave::write_data_copybook() {
    FileNameParts copybook = FileNameParts::split(file_.name);
    copybook.extension = "cpb";
    tool_.batch = 1;
    tool_.processing_list = 1;
    data_copybook_.write(copybook.join());
    tool_.batch = 0;
    tool_.processing_list = 0;
}

}  // namespace qv::painter
