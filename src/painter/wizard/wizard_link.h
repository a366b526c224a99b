// The painter's hold on a wizard's block, from the moment it is mapped until the wizard is told that the painter is
// done. Only a wizard of the same user, whose block is long enough and whose event is a semaphore, is reached.
#pragma once

#include <span>

#include "interfaces/wizard_block.h"
#include "painter/settings/command_line.h"
#include "painter/wizard/generation_server.h"
#include "runtime/shared_memory.h"

namespace qv::painter {

/// The two numbers that a wizard passes on the command line, as "/PID=" and "/ShMem=" with ten digits each.
std::optional<WizardNumbers> wizard_numbers_of(std::span<const FileArgument> words);

class WizardLink {
public:
    /// Nothing when the wizard or its block cannot be reached, or is not fit to be used.
    static std::optional<WizardLink> open(WizardNumbers numbers);

    const WizardBlock& block() const { return *view_as<WizardBlock>(memory_.bytes()); }
    /// The grid's column entries and whatever follows them, up to the end of the block.
    Bytes columns() const { return memory_.bytes().subspan(sizeof(WizardBlock)); }

    /// Lets the wizard go on. Without its event only the hold is given up.
    void tell();

private:
    WizardLink(WizardNumbers numbers, SharedMemory memory) : numbers_(numbers), memory_(std::move(memory)) {}

    WizardNumbers numbers_;
    SharedMemory memory_;
};

}  // namespace qv::painter
