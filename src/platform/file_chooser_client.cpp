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
    if (block.result == ChooserResult::cancelled) return std::nullopt;
    return block.name.str();
}

}  // namespace qv
