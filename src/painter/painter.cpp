/*
 * Carries out one run of the painter from its command line and answers other programs that need
 * its tool libraries. The arguments become a job, which goes either to the batch run or to the
 * windows. A fatal stop on the way still passes through the same orderly ending and counts as a
 * failure. While a run is under way, a request for a library uses that run's own features, so its
 * unsaved work can be looked after.
 */
#include "painter/painter.h"

#include "painter/startup/interactive_run.h"
#include "painter/startup/search_path.h"
#include "platform/extension/product_registry.h"
#include "runtime/whole_files.h"

namespace qv {
namespace {

using namespace painter;

// The portable setting has to be read first, since the extension depends on it: "imp" needs
// dynamic memory and a run that is not portable. Parsing the command line uses the extension, so
// this comes before it.
void read_environment(const Runtime& runtime, Options& options) {
    options.portable = portable_mode(runtime.environment);
    options.text_extension = runtime.system.dynamic_memory && !options.portable ? "imp" : "txt";
}

/// On standard output, as the person asked, and nothing else is done.
void answer(Runtime& runtime, CommandLine::Question question) {
    const bool usage = question == CommandLine::Question::usage;
    const Label label = usage ? Label::usage : Label::version_line;
    const std::string version(platform::product_version());
    // The version is both the insert and the substitute: without a catalogue text, the bare
    // version is printed.
    const std::string text = runtime.messages.text(painter_message_set, number_of(label), {version}).value_or(version);
    for (const std::string_view line : split_lines(text)) runtime.console.write_output_line(line);
}

bool run_command_line(Features& features, InteractiveRun& interactive, std::span<const std::string> arguments) {
    read_environment(features.runtime, features.options);
    const CommandLine line = CommandLine::parse(arguments, features.options.text_extension);
    // A question is answered before the configuration is loaded or a screenset started, and counts
    // as success.
    if (line.question != CommandLine::Question::none) {
        answer(features.runtime, line.question);
        return true;
    }
    const Job& job = line.job;
    // This fault alone does not end the run: the person is warned and the job goes on with what
    // was parsed. The faults below return false.
    if (line.fault == CommandLine::Fault::not_understood) features.messages.warn(Message::command_line_ignored);
    if (line.fault == CommandLine::Fault::too_long) {
        features.messages.warn(Message::command_line_too_long);
        return false;
    }
    if (line.fault == CommandLine::Fault::batch_file_missing) {
        features.messages.warn(Message::batch_file_missing, {line.switch_given});
        return false;
    }
    if (line.fault == CommandLine::Fault::batch_files_too_many) {
        features.messages.warn(Message::batch_files_too_many, {line.switch_given, std::to_string(line.most_files)});
        return false;
    }
    // The directory is added only for this action, because the second operand is evaluated only
    // when the first holds. After a success the run goes on as usual.
    if (job.action == Action::add_directory && !add_to_search_path(features.runtime, job.files[0].name)) {
        features.messages.warn(Message::search_path_too_long, {job.files[0].name});
        return false;
    }

    features.options.for_wizard = job.action == Action::wizard;
    features.configuration.load();
    if (line.is_batch()) return features.batch.run(line);

    // A wizard has a window of its own up while the painter starts for it.
    if (features.options.for_wizard) features.data[pnt::product_box] = ProductBox::suppressed;
    features.screenset.start_empty();
    const bool worked_on = interactive.run(job);
    // Work in the windows may end normally and the run still fail, when a missing program was what
    // ended it.
    return worked_on && !features.file_commands.ended_for_missing_program();
}

}  // namespace

bool Painter::run(std::span<const std::string> arguments) {
    const auto features = std::make_unique<Features>(runtime_, config_, database_);
    // From here until it is cleared below, require finds the run's features through this pointer.
    // They belong to this function, so the pointer must not outlive them.
    running_ = features.get();
    InteractiveRun interactive(*features);
    bool succeeded = false;
    try {
        succeeded = run_command_line(*features, interactive, arguments);
    } catch (const FatalStop&) {
        // Its reason has been given.
    }
    // Reached after a fatal stop too, with the result still false. The windows are shut down
    // before the screenset is ended.
    interactive.shut_down();
    features->screenset.end();
    // The object server lives as long as its bridge, which is kept for the painter; it ends with it.
    runtime_.programs.cancel("QVOOCALL");
    running_ = nullptr;
    return succeeded;
}

void Painter::load_tools_library() {
    require(ToolLibrary::tools);
}

void Painter::load_export_library() {
    require(ToolLibrary::exporters);
}

/// A library that a running painter lacks ends its run, once the person has had the chance to save.
void Painter::require(ToolLibrary library) {
    if (running_) {
        running_->sibling_programs.require(library);
        return;
    }
    // With no run under way there are no features to borrow, so messages and programs are made for
    // this one call.
    Messages messages(runtime_);
    SiblingPrograms(runtime_.programs, messages).require(library);
}

std::vector<std::string_view> Painter::library_names() {
    // Four fixed names come first, followed by those of the tool library table, so a library added
    // there is listed without a change here.
    std::vector<std::string_view> names{"scrnset.lbr", "tools.lbr", "utils.lbr", "qvdata.lbr"};
    names.insert(names.end(), tool_library_names.begin(), tool_library_names.end());
    return names;
}

}  // namespace qv
