#include "platform/extension/dialog_services.h"

#include "platform/extension/text_areas.h"

namespace qv::platform {
namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t whole_colour_record_size = 36;

std::vector<FileFilter> filters_in(std::string_view text) {
    const auto next = [&text] {
        std::string part(before_nul(text));
        text.remove_prefix(std::min(part.size() + 1, text.size()));
        return part;
    };
    std::vector<FileFilter> filters;
    while (!before_nul(text).empty()) {
        FileFilter filter{next(), next()};
        std::replace(filter.patterns.begin(), filter.patterns.end(), ';', ' ');
        // Elsewhere that pattern also matches the names without an extension.
        if (filter.patterns == "*.*") filter.patterns = "*";
        filters.push_back(std::move(filter));
    }
    return filters;
}

}  // namespace

DialogServices::DialogServices(AddressTable& addresses, DesktopLoader& desktop)
    : addresses_(addresses), desktop_(desktop) {
    custom_colours_.fill(white);
}

bool DialogServices::choose_file(const WinxParmBlock& block) {
    const FileDialogRequest request = file_request(block);
    const Bytes area = slice(addresses_.resolve(block.file_text), 0, answer_area_size);
    if (area.empty() || !desktop_.load()) return false;

    const auto path = desktop_.running()->dialogs().choose_file(request);
    if (!path || path->size() > std::min(area.size(), longest_text)) return false;
    copy_padded(as_bytes(*path), area, ' ');
    return true;
}

bool DialogServices::choose_colour(WinxParmBlock& block) {
    const auto colour =
        desktop_.load() ? desktop_.running()->dialogs().choose_colour(block.window, custom_colours_) : std::nullopt;
    block.colour_record = {.size = whole_colour_record_size,
                           .owner = block.window,
                           .colour = colour.value_or(0),
                           .flags_then_custom_colours = number_of(custom_colours_address_.get()),
                           .flags = block.colour_record.flags_then_custom_colours};
    return colour.has_value();
}

FileDialogRequest DialogServices::file_request(const WinxParmBlock& block) {
    const auto text = [&](Address address, std::size_t longest) {
        return std::string(before_nul(terminate_text(addresses_, address, longest)));
    };
    return {.owner = block.window,
            .saving = block.function == WinxFunction::save_file_dialog,
            .must_exist = block.dialog_flags.has(FileDialogFlag::file_must_exist),
            .confirm_overwrite = block.dialog_flags.has(FileDialogFlag::confirm_overwrite),
            .title = text(block.title_text, longest_title),
            .directory = text(block.directory_text, longest_text),
            .name = text(block.file_text, longest_text),
            .default_extension = std::string(before_nul(block.default_extension.view())),
            .filters = filters_in(terminate_text(addresses_, block.filter_text))};
}

}  // namespace qv::platform
