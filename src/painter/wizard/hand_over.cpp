#include "painter/wizard/hand_over.h"

#include <unistd.h>

namespace qv::painter {
namespace {

std::string current_directory() {
    std::array<char, 256> buffer{};
    return ::getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string();
}

}  // namespace

void HandOver::offer() {
    const WaitPointer busy(pointer_);
    opener_.start_fresh();
    if (options_.portable) return;
    const auto numbers = server_.start_wizard(current_directory());
    if (numbers) run(numbers);
}

void HandOver::take_over(std::span<const FileArgument> words) {
    const WaitPointer busy(pointer_);
    opener_.start_fresh();
    run(wizard_numbers_of(words));
}

/// The wizard's windows come from the file that it left, and its block is read only after that. A wizard that cannot
/// be reached or trusted leaves what was imported unsaved, and nothing of its block is used.
void HandOver::run(std::optional<WizardNumbers> numbers) {
    if (!import_.import(std::string(wizard_screenset_base) + '.' + std::string(options_.text_extension))) return;
    auto link = numbers ? WizardLink::open(*numbers) : std::nullopt;
    if (!link) return messages_.note(Message::wizard_not_reached);

    // The painter changes nothing in the block's fixed part, so a copy serves to the end.
    const WizardBlock wizard = link->block();
    screenset_.lay_out(wizard, link->columns(), import_.brought_windows());
    screenset_.name(wizard);
    save_.save(*link, wizard);
}

}  // namespace qv::painter
