/*
 * Asks for a file or folder in a dialog and puts the accepted path into the caller's block. `call`
 * builds the dialog's request once from the block, then repeats the dialog until `accept` takes a
 * choice or the person cancels. `accept` works out the final path, complains or asks through
 * `tell`, and leaves the block itself unchanged. The desktop must be loaded first, since both the
 * dialog and the messages go through `desktop_.running()`.
 */
#include "platform/services/qvvxdir.h"

namespace qv {
namespace {

using platform::Message;

/// Programs have no extension here, so their kind stands for any file.
bool is_any_file(std::string_view extension) {
    return extension == "*" || equal_ignoring_case(extension, "exe");
}

std::string_view extension_in(const Text<3>& entry) {
    return trim(before_nul(entry.view()));
}

std::string default_extension(const FileChooserBlock& block) {
    const std::string_view first = extension_in(block.extensions.front());
    return is_any_file(first) ? std::string() : std::string(first);
}

}  // namespace

void Qvvxdir::call(FileChooserBlock& block, ConstBytes title) {
    // Set before anything can fail, so that a desktop that does not load and a dialog left without
    // a choice both read as cancelled.
    block.result = ChooserResult::cancelled;
    if (!desktop_.load()) return;

    FileDialogRequest request = request_for(block, title);
    while (const auto chosen = desktop_.running()->dialogs().choose_file(request)) {
        if (const auto path = accept(block, *chosen)) {
            block.name = *path;
            block.result = block.mode == ChooserMode::resource ? ChooserResult::resource_chosen : ChooserResult::chosen;
            return;
        }
        // After a refusal the dialog opens again where the person was: "/data/orders.gs" gives the
        // directory "/data/" and the name "orders.gs". Without a slash `rfind` gives `npos`, which
        // plus 1 is 0, so the whole choice becomes the name.
        const std::size_t slash = chosen->rfind('/');
        request.directory = chosen->substr(0, slash + 1);
        request.name = chosen->substr(slash + 1);
    }
}

FileDialogRequest Qvvxdir::request_for(const FileChooserBlock& block, ConstBytes title) const {
    const FileNames& names = runtime_.file_names;
    FileNameParts proposal = FileNameParts::split(bare_file_name(block.name.view()));
    // The directory is looked up on its own and then cleared, so that `join` gives the bare name;
    // when it is absent or not located, the dialog starts in ".".
    const auto directory = proposal.directory.empty() ? std::nullopt : names.locate(proposal.directory);
    proposal.directory.clear();
    const std::string name = proposal.join();

    return {.owner = block.owner,
            .folder = block.mode == ChooserMode::folder,
            .saving = block.mode == ChooserMode::write,
            .must_exist = block.mode == ChooserMode::read,
            .title = std::string(trim_right(before_nul(as_text(slice(title, 0, block.title_length))))),
            .directory = names.absolute(directory.value_or(".")),
            .name = name.find_first_of("*?") == std::string::npos ? name : std::string(),
            // With it the dialog finds "orders.gs" when "orders" is typed.
            .default_extension = block.mode == ChooserMode::read ? default_extension(block) : std::string(),
            .filters = filters_for(block)};
}

std::vector<FileFilter> Qvvxdir::filters_for(const FileChooserBlock& block) const {
    std::vector<FileFilter> filters;
    for (const Text<3>& entry : block.extensions) {
        const std::string_view extension = extension_in(entry);
        if (extension.empty() || is_any_file(extension)) continue;
        filters.push_back({message_text(runtime_.messages, Message::files_of_type, {to_upper(extension)}),
                           "*." + to_lower(extension)});
    }
    filters.push_back({message_text(runtime_.messages, Message::all_files), "*"});
    return filters;
}

std::optional<std::string> Qvvxdir::accept(const FileChooserBlock& block, const std::string& chosen) {
    constexpr MessageStyle complaint{MessageButtons::ok, MessageIcon::warning};
    constexpr MessageStyle question{
        .buttons = MessageButtons::yes_no, .icon = MessageIcon::warning, .default_button = 0};
    const auto exists = [&](const std::string& path) { return static_cast<bool>(runtime_.files.info(path)); };

    const bool writes = block.mode == ChooserMode::write;
    // A resource that exists already is taken under the name chosen; a new one gets the default
    // extension like a file to be written.
    const bool is_new = writes || (block.mode == ChooserMode::resource && !exists(chosen));
    const auto path = is_new ? runtime_.file_names.for_writing(chosen, default_extension(block)) : chosen;
    if (!path || !block.name.holds(*path)) {
        // The path is too long when it was formed but does not fit, or when none was formed and
        // the choice itself does not fit; otherwise the name is at fault.
        const bool too_long = path || !block.name.holds(chosen);
        tell(block.owner, complaint, too_long ? Message::path_too_long : Message::bad_file_name, chosen);
        return std::nullopt;
    }
    if (writes && exists(*path) && tell(block.owner, question, Message::replace_file, *path) != MessageAnswer::yes) {
        return std::nullopt;
    }
    return *path;
}

MessageAnswer Qvvxdir::tell(GuiHandle owner, MessageStyle style, Message message, std::string_view insert) {
    return desktop_.running()->dialogs().show_message(owner, style,
                                                      message_text(runtime_.messages, Message::product_name),
                                                      message_text(runtime_.messages, message, {insert}));
}

}  // namespace qv
