// A new screenset made by a data-access wizard, a program of its own: the painter imports what the wizard left,
// completes the screenset from the wizard's block, saves it with the files that go with it, and then tells the
// wizard that it may go on.
#pragma once

#include "painter/clients/pointer.h"
#include "painter/files/opener.h"
#include "painter/wizard/generation_server.h"
#include "painter/wizard/wizard_import.h"
#include "painter/wizard/wizard_save.h"
#include "painter/wizard/wizard_screenset.h"

namespace qv::painter {

/// Where the wizard leaves the new screenset's windows, in the text form, for the painter to import.
inline constexpr std::string_view wizard_screenset_base = "qvwizard";

class HandOver {
public:
    HandOver(ProgramTable& programs, Pointer& pointer, const Options& options, Opener& opener, WizardImport& import,
             WizardScreenset& screenset, WizardSave& save, Messages& messages)
        : pointer_(pointer),
          options_(options),
          opener_(opener),
          import_(import),
          screenset_(screenset),
          save_(save),
          messages_(messages),
          server_(programs) {}

    /// The New command: a fresh screenset, and the wizard if the object server starts one.
    void offer();
    /// For a wizard that started the painter with these words on its command line.
    void take_over(std::span<const FileArgument> words);

private:
    void run(std::optional<WizardNumbers> numbers);

    Pointer& pointer_;
    const Options& options_;
    Opener& opener_;
    WizardImport& import_;
    WizardScreenset& screenset_;
    WizardSave& save_;
    Messages& messages_;
    GenerationServer server_;
};

}  // namespace qv::painter
