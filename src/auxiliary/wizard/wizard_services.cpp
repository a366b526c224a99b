/*
 * Serves wizards through one parameter block, which carries both the request and the answer.
 * Messages are laid out when a set is loaded and later drawn from the stored runs, so showing one
 * needs an earlier load. File and folder choices go through a chooser program that fills in a
 * block of its own. Where a choice or a start fails, the status says so; on success it is left as
 * the caller set it.
 */
#include "auxiliary/wizard/wizard_services.h"

#include "interfaces/file_chooser_block.h"

namespace qv {

using namespace wizard;

namespace {

constexpr std::uint32_t most_messages = 256;
constexpr std::size_t longest_set_name = 14;
constexpr int top_margin = 96;
constexpr std::uint32_t half_lines_per_line = 2;

ChooserMode mode_of(WizardChooser chooser) {
    if (chooser == WizardChooser::write) return ChooserMode::write;
    return chooser == WizardChooser::resource ? ChooserMode::resource : ChooserMode::read;
}

/// "CAL" stands for every kind of file that can be called.
decltype(FileChooserBlock::extensions) extensions_of(const Text<3>& type) {
    if (type == "CAL" || type == "cal") return {"CAL", "CBL", "INT", "GNT", "LBR", "DLL", "*"};
    return {type, "*"};
}

ChooserResult choose(ProgramTable& programs, FileChooserBlock& chooser, Text<256> title) {
    programs.call("qvvxdir", {bytes_of(chooser), bytes_of(title)});
    return chooser.result;
}

}  // namespace

void WizardServices::initialise(GuiHandle owner, WiztoolsParmBlock&) {
    gui_.caller.set_instance(number_of(owner));
}

void WizardServices::load_messages(GuiHandle, WiztoolsParmBlock& block) {
    MessageFont font = font_of(block.window);
    MessageLayout layout(gui_, block.window, font);
    messages_.clear();
    for (std::uint32_t number = 1; number <= most_messages; ++number) {
        const auto text = runtime_.messages.text(block.text.first(longest_set_name), number, {"32", "0", "0"});
        // A number without text gets no entry, and gaps do not end the loading.
        if (text && !text->empty()) messages_[number] = layout.lay_out(*text);
    }
    // Measured just while it is still 0, so the first height found serves later loads and other
    // windows as well.
    if (line_height_ == 0) line_height_ = gui_.texts.measure(block.window, "Abwxy!,.").value_or({}).height();
    block.line = most_messages;
}

void WizardServices::show_message(GuiHandle, WiztoolsParmBlock& block) {
    if (!messages_.contains(block.number)) return;

    MessageFont font = font_of(block.window);
    int y = static_cast<int>(block.line * static_cast<std::uint32_t>(line_height_ / 2)) + top_margin;
    bool drawn = false;
    // Joined messages have consecutive numbers, and block.number ends one past the last one shown.
    // A join run is the last of its message, so joined stays true just for a message that runs on.
    for (bool joined = true; joined && messages_.contains(block.number); block.number += 1) {
        joined = false;
        for (const MessageRun& run : messages_[block.number]) {
            joined = run.kind == MessageRun::Kind::join;
            if (run.starts_line || run.kind == MessageRun::Kind::paragraph) {
                block.line += half_lines_per_line;
                y += line_height_;
            }
            if (run.kind != MessageRun::Kind::text) continue;
            font.select(run.bold);
            gui_.texts.draw(block.window, {run.x, y}, run.text);
            drawn = true;
        }
    }
    // Leaves a blank line after drawn text: a message of one line moves block.line on by 4 half
    // lines, one without text by 2 beyond its paragraphs.
    block.line += (drawn ? 2 : 1) * half_lines_per_line;
}

void WizardServices::browse_files(GuiHandle, WiztoolsParmBlock& block) {
    FileChooserBlock chooser{.mode = mode_of(WizardChooser{block.number.value()}),
                             .name = block.text.view(),
                             .extensions = extensions_of(block.file_type),
                             .owner = block.window};
    const ChooserResult result = choose(runtime_.programs, chooser, block.text_2);
    const bool is_new = result == ChooserResult::new_resource_chosen;
    // Any other answer of the chooser, whatever it means to the chooser, names no file.
    if (!is_new && result != ChooserResult::chosen && result != ChooserResult::resource_chosen) {
        // On this path block.text keeps what the caller put there.
        block.number = number_of(WizardChoice::cancelled);
        block.status = WizardStatus::not_chosen;
        return;
    }
    block.number = number_of(is_new ? WizardChoice::new_resource : WizardChoice::chosen);
    block.text = chooser.name.view();
}

void WizardServices::browse_folders(GuiHandle, WiztoolsParmBlock& block) {
    FileChooserBlock chooser{.mode = ChooserMode::folder,
                             .owner = block.window,
                             .title_length = static_cast<std::uint16_t>(block.text_2.view().size())};
    const bool chosen = choose(runtime_.programs, chooser, block.text_2) == ChooserResult::chosen;

    std::string folder(bare_file_name(chooser.name.view()));
    // The quotes are added before the room is checked, because they need room too. A name that
    // does not fit is refused, not cut.
    if (folder.find(' ') != std::string::npos) folder = '"' + folder + '"';
    const bool usable = chosen && block.text.holds(folder);
    block.text = usable ? folder : "";
    if (!usable) block.status = WizardStatus::not_chosen;
}

/// A wizard puts the directory into a command line of its own quoting, so it must hold no quote itself.
void WizardServices::get_directory(GuiHandle, WiztoolsParmBlock& block) {
    std::string directory = runtime_.files.current_directory().value_or("");
    std::erase(directory, '"');
    const bool usable = !directory.empty() && block.text.holds(directory);
    block.text = usable ? directory : "";
    if (!usable) block.status = WizardStatus::not_chosen;
}

void WizardServices::start_program(GuiHandle, WiztoolsParmBlock& block) {
    // Ended processes are dropped at the next start, so the list does not grow with each program
    // run.
    std::erase_if(started_, [](Process& process) { return !process.running(); });
    auto process = Process::start(split_command(before_nul(block.text.view())), runtime_.environment);
    if (process) started_.push_back(std::move(*process));
    // Moving the process out leaves its holder engaged, so this still tells whether the start
    // succeeded.
    if (!process) block.status = WizardStatus::not_started;
}

// A new font object knows nothing of the window's font, so its first select sets one.
MessageFont WizardServices::font_of(GuiHandle window) {
    return {gui_, window, (runtime_.system.os.double_byte_support & 1) != 0};
}

}  // namespace qv
