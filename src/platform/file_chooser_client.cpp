#include "platform/file_chooser_client.h"

namespace qv {

std::optional<std::string> choose_file(ProgramTable& programs, const FileChoice& choice) {
    Text<256> title = choice.title;
    FileChooserBlock block{
        .mode = choice.mode, .owner = choice.owner, .title_length = static_cast<std::uint16_t>(title.view().size())};
    if (block.name.holds(choice.proposal)) block.name = choice.proposal;
    std::copy_n(choice.extensions.begin(), std::min(choice.extensions.size(), block.extensions.size()),
                block.extensions.begin());

    programs.call("qvvxdir", {bytes_of(block), bytes_of(title)});
    // Only these name a file; any other answer is a cancel, and the name in the block is not to be trusted.
    switch (block.result) {
    case ChooserResult::chosen:
    case ChooserResult::new_resource_chosen:
    case ChooserResult::resource_chosen: return block.name.str();
    default: return std::nullopt;
    }
}

}  // namespace qv
