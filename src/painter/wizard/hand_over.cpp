#include "painter/wizard/hand_over.h"

#include <unistd.h>

#include "interfaces/painter/data/screenset.h"
#include "interfaces/painter/exchange_blocks.h"

namespace qv::painter {
namespace {

std::string current_directory() {
    std::array<char, 256> buffer{};
    return ::getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string();
}

}  // namespace

void HandOver::offer() {
    const WaitPointer busy(clients_.pointer);
    files_.opener.start_fresh();
    if (document_.options.portable) return;
    const auto numbers = server_.start_wizard(current_directory());
    if (numbers) run(numbers);
}

void HandOver::take_over(std::span<const FileArgument> words) {
    const WaitPointer busy(clients_.pointer);
    files_.opener.start_fresh();
    run(wizard_numbers_of(words));
}

/// A wizard that cannot be reached or trusted hands over nothing: its windows are not taken into the screenset.
void HandOver::run(std::optional<WizardNumbers> numbers) {
    auto link = numbers ? WizardLink::open(*numbers) : std::nullopt;
    if (!link) return messages_.note(Message::wizard_not_reached);

    clients_.database.dialogs.rebuild_table();
    if (!import()) return;
    complete(*link);
}

bool HandOver::import() {
    ImportBlock block{.object_import = 1, .window_list = windows_.id(), .new_names = 1, .wizard_option = 0};
    ToolObjectBlock object = siblings_.tools.current_object();
    const std::string source = std::string(wizard_screenset_base) + '.' + std::string(document_.options.text_extension);
    ToolFileName name = source;
    const bool called =
        siblings_.programs.require(ToolLibrary::importers) &&
        siblings_.tools.call("qvimport", {bytes_of(document_.tool), bytes_of(block), bytes_of(object), bytes_of(name)});
    if (!called || block.failure != 0) {
        messages_.warn(Message::wizard_not_imported, {source});
        return false;
    }
    if (block.changed == 1) {
        document_.file.mark_changed();
        files_.view.open();
    }
    imported_windows_ = block.listed != 0;
    return true;
}

void HandOver::complete(WizardLink& link) {
    // The painter changes nothing in the block's fixed part, so a copy serves to the end.
    const WizardBlock wizard = link.block();
    if (imported_windows_) files_.first_window.set(wizard.layout == wizard_second_layout ? "WIN-02" : "WIN-01");
    // The first window's ActiveX controls are made once the screenset is complete.
    clients_.editor.block().live_activex = 0;
    files_.first_window.show();
    clients_.editor.block().live_activex = 1;
    if (wizard.data_grid == 1) grid_.add(current_.window, wizard.column_count, link.columns());

    const std::string named(wizard_text(wizard.file_name));
    // The files that go with it are announced by full names, which mean the same to every process.
    if (!named.empty()) {
        document_.file.name =
            runtime_.file_names.absolute(files_.screenset.path_for_writing(named, screenset_extension).value_or(named));
    }
    clients_.screens[pnt::file_origin] = pnt::FileOrigin::file;
    const bool saved = files_.saver.save() == SaveOutcome::saved;
    // A refused save leaves the screenset under the wizard's name, which Save uses next: the title says so too.
    if (!saved) files_.display.show_title();
    // Files that go with a screenset that is not there would mislead.
    if (saved && !wizard_text(wizard.target_directory).empty()) write_data_copybook();
    if (saved && wizard.generate_classes == 1) classes_.generate_for_wizard(wizard);
    link.tell();
    if (saved) files_.display.remember_file();
}

/// Beside the screenset, without a chooser, and without a message when it fails.
void HandOver::write_data_copybook() {
    FileNameParts copybook = FileNameParts::split(document_.file.name);
    copybook.extension = "cpb";
    document_.tool.batch = 1;
    document_.tool.processing_list = 1;
    data_copybook_.write(copybook.join());
    document_.tool.batch = 0;
    document_.tool.processing_list = 0;
}

}  // namespace qv::painter
