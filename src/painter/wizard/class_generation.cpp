/*
 * Writes COBOL class programs for the current control or for a wizard's kinds of control, and
 * tells the person how it went. Both ways in turn their work into a list of outputs that one
 * template expander works through; ActiveX classes and a tool bar's own buttons go to separate
 * programs instead. For the current control, names and questions are settled before any program is
 * written. Write failures travel back as values, and the first one is shown. A generation started
 * at the object server stays open while files are announced, and end() closes it.
 */
#include "painter/wizard/class_generation.h"

#include "interfaces/bar_definition_request.h"
#include "interfaces/painter/data/properties.h"
#include "interfaces/painter/data/screenset.h"
#include "interfaces/painter/data/user_controls.h"
#include "painter/core/header.h"
#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

/// Longer names are allowed, but many compilers cut them.
constexpr std::size_t longest_program_name = 15;
// The place of TBAR in control_templates, counted from 1.
constexpr std::uint32_t tool_bar_kind = 8;

/// By the class of the user control, from 1.
constexpr std::array<std::string_view, 12> control_templates{
    "USERDEFN", "TXTFLD", "RICHED", "SPINBTN", "DPICK", "TPICK", "SBAR", "TBAR", "TVIEW", "LVIEW", "SLIDER", "PRGRSS"};

/// What a wizard's kinds of control give, in the order in which they are written.
struct WizardFile {
    // One bit of the wizard block's control_kinds.
    std::uint32_t kind_bit;
    // Appended to the screenset's identifier: "ab" and "SpinBtn.CBL" give "abSpinBtn.CBL".
    std::string_view file;
    std::string_view template_name;
};
// The order is that of writing, not of the bits. Bit 0x001 has no entry, so it gives no file.
constexpr std::array<WizardFile, 11> wizard_files{{
    {0x008, "SpinBtn.CBL", "SpinBtn"},
    {0x010, "SBar.CBL", "SBar"},
    {0x020, "TBar.CBL", "TBar"},  // After its definition copybook.
    {0x040, "TView.CBL", "TView"},
    {0x002, "TxtFld.CBL", "TxtFld"},
    {0x004, "RichEd.CBL", "RichEd"},
    {0x400, "DPick.CBL", "DPick"},
    {0x800, "TPick.CBL", "TPick"},
    {0x080, "LView.CBL", "LView"},
    {0x100, "Slider.CBL", "Slider"},
    {0x200, "Prgrss.CBL", "Prgrss"},
}};
// Twelve bits, one more than wizard_files has entries: 0x001 passes this mask too.
constexpr std::uint32_t any_kind = 0xFFF;
// Must equal the bit of the TBar entry, since wizard_outputs uses it to put the definition
// copybook before that program.
constexpr std::uint32_t tool_bar_bit = 0x020;

/// The copy of the compiler's number converter that data-access classes link with.
constexpr std::string_view converter = "nmcnvrto.obj";
// Read by copy_converter. The COBDIR that a wizard's generation sets in the environment comes from
// the object server's answer instead.
constexpr std::string_view compiler_key = R"(Software\Veltrix\Orinwave\3.0\COBOL\3.0\Environment)";

// Without a directory the name stays relative. "/w" and "/w/" both give "/w/A.cbl" for "A.cbl".
std::string in_directory(const std::string& directory, std::string_view name) {
    if (directory.empty()) return std::string(name);
    return directory.ends_with('/') ? directory + std::string(name) : directory + '/' + std::string(name);
}

// Puts the extension back, so that a directory called "app.v2" is not announced as "app".
std::string last_part(std::string_view directory) {
    FileNameParts parts = FileNameParts::split(directory);
    return parts.extension.empty() ? parts.base : parts.base + '.' + parts.extension;
}

}  // namespace

// The name comes first because asking for it may save the screenset under a new name, and
// destination_for falls back on that file's directory. The server is started only after that, so
// stopping at the name leaves no generation open.
void ClassGeneration::generate_current(bool for_server, GuiHandle control) {
    const auto program = program_name();
    if (!program) return;
    const Destination destination = destination_for(for_server);
    CurrentProgram current{.name = *program,
                           .directory = destination.directory,
                           .path = in_directory(destination.directory, *program + ".cbl"),
                           .announced = destination.announced};
    const bool activex = screens_[pnt::is_activex] != 0;
    const std::uint32_t kind = screens_[pnt::user_control_class].value();
    // A tool bar's definition describes either the standard set of buttons or those of the bar itself.
    current.tool_bar = !activex && kind == tool_bar_kind;
    // The question appears only for a tool bar whose window is known, as the buttons are read from
    // that window.
    current.own_buttons = current.tool_bar && control != GuiHandle::none &&
                          messages_.ask(Message::bar_definition_question, MessageButtons::yes_no) == MessageAnswer::yes;
    if (may_write(current)) {
        std::optional<Failure> failed;
        if (activex) {
            failed = generate_activex(current.path, current.name);
            // The ActiveX generator does not announce its file, so it is done here. Programs from
            // templates are announced in expand_all.
            if (!failed && current.announced) server_.announce(current.path);
        } else if (kind >= 1 && kind <= control_templates.size()) {
            // Kinds count from 1 and the array from 0: kind 8 takes entry 7, "TBAR". Kinds 0 and
            // 13 are outside the range and end as a failure.
            failed = generate_from_templates(current, control_templates[kind - 1], control);
        } else {
            failed = Failure{current.path, messages_.text(Message::no_class_template, {std::to_string(kind)})};
        }
        report(current, destination.written, failed);
    }
    // Also reached when the person declined or the writing failed, because a generation that was
    // started must be ended. A busy or refusing server leaves announced false and gets no end.
    if (current.announced) server_.end();
}

std::optional<std::string> ClassGeneration::program_name() {
    // Only the name counts: a directory or quotes in it must not steer where the program goes.
    const std::string program = FileNameParts::split(bare_file_name(trim(screens_[pnt::control_text].view()))).base;
    if (program.empty()) {
        messages_.warn(Message::class_program_unnamed);
        return std::nullopt;
    }
    // A name of 15 characters passes without a question and one of 16 is asked about. Once
    // confirmed it is used in full, not cut.
    if (program.size() > longest_program_name &&
        messages_.ask(Message::class_program_name_long, MessageButtons::yes_no, {program}) != MessageAnswer::yes) {
        return std::nullopt;
    }
    // The program's directory and the SETNAME value are taken from the screenset's file name, so
    // the screenset needs a real one first.
    if (file_.untitled()) {
        if (messages_.ask(Message::class_program_needs_file, MessageButtons::yes_no) != MessageAnswer::yes) {
            return std::nullopt;
        }
        // Any outcome but a completed save stops the generation before the server is started.
        if (saver_.save_as() != SaveOutcome::saved) return std::nullopt;
    }
    return program;
}

// The server's state decides two things: whether files are announced, and which message follows a
// successful write. Without for_server, the defaults of Destination stand.
auto ClassGeneration::destination_for(bool for_server) -> Destination {
    Destination destination;
    if (for_server) {
        const OoStatus status = server_.start();
        // The program is still written, beside the screenset; the person hears of the server once it is.
        if (status == OoStatus::generation_busy) destination.written = Message::class_program_server_busy;
        if (status != OoStatus::done && status != OoStatus::generation_busy) {
            destination.written = Message::class_program_without_server;
        }
        destination.announced = status == OoStatus::done;
        // Asked only within a generation that has started. The answer may be blank, and the
        // screenset's own directory then serves.
        if (destination.announced) destination.directory = server_.class_directory();
    }
    if (destination.directory.empty()) destination.directory = FileNameParts::split(file_.name).directory;
    return destination;
}

// The question must come first: it sets keep_program, and names_fit leaves out the path of a
// program that is kept.
bool ClassGeneration::may_write(CurrentProgram& current) {
    return agrees_to_write(current) && names_fit(current);
}

/// A name that does not fit where it is passed on would be cut, and the cut name could be another file: nothing is
/// written then.
bool ClassGeneration::names_fit(const CurrentProgram& current) {
    std::vector<std::string> written;
    // A kept program is not written, so the length of its path does not matter.
    if (!current.keep_program) written.push_back(current.path);
    if (current.tool_bar) written.push_back(definition_path(current));
    for (const std::string& name : written) {
        // The expander's limit counts the quotes that it puts around the path.
        if (!TemplateExpander::fits(name)) {
            messages_.warn(Message::class_program_failed, {name, messages_.text(Message::generated_name_too_long)});
            return false;
        }
    }
    return true;
}

// Only an existing program leads to a question. With own buttons there are three answers: yes
// replaces the program and writes the definition, no keeps the program and writes only the
// definition, and cancel writes nothing.
bool ClassGeneration::agrees_to_write(CurrentProgram& current) {
    if (!runtime_.files.info(current.path)) return true;
    if (!current.own_buttons) {
        return messages_.ask(Message::class_program_exists, MessageButtons::yes_no, {current.path}) ==
               MessageAnswer::yes;
    }
    const MessageAnswer answer =
        messages_.ask(Message::class_program_kept_question, MessageButtons::yes_no_cancel, {current.path});
    // Set nowhere else, so a kept program implies a tool bar with its own buttons.
    current.keep_program = answer == MessageAnswer::no;
    return answer == MessageAnswer::yes || current.keep_program;
}

// Collects up to two outputs, the program and the standard definition, and expands them together.
// The definition of a bar's own buttons comes from describe_buttons instead.
auto ClassGeneration::generate_from_templates(const CurrentProgram& current, std::string_view template_name,
                                              GuiHandle control) -> std::optional<Failure> {
    // A tool bar with prefixed fields gives "gps"; another control without prefixes gives "gn".
    const std::string mode =
        std::string(screens_[pnt::prefix_fields_by_id] ? "gp" : "gn") + (current.tool_bar ? "s" : "");
    std::vector<Output> outputs;
    if (!current.keep_program) outputs.push_back({std::string(template_name), mode, current.path, current.announced});
    const std::string definition = definition_path(current);
    // Left out for own buttons, as describe_buttons writes to the same path.
    if (current.tool_bar && !current.own_buttons) outputs.push_back({"TBARDEFN", mode, definition, false});
    std::optional<Failure> failed;
    // The list is empty when the program is kept, and the expander is then not started at all.
    if (!outputs.empty())
        failed = expand_all(outputs, values_for(current.name), current.announced ? &server_ : nullptr);
    if (current.own_buttons) {
        const std::optional<Failure> described = describe_buttons(control, definition);
        // The definition is attempted even after the program failed, but the earlier failure is
        // the one reported.
        if (!failed) failed = described;
    }
    return failed;
}

// A failure outranks the other messages. The server's absence is a warning although the program
// was written, since the project was not told of it.
void ClassGeneration::report(const CurrentProgram& current, Message written, const std::optional<Failure>& failed) {
    if (failed) {
        messages_.warn(Message::class_program_failed, {failed->path, failed->reason});
    } else if (current.keep_program) {
        messages_.note(Message::definition_copybook_written, {definition_path(current), current.path});
    } else if (written == Message::class_program_written) {
        messages_.note(written, {current.path});
    } else {
        messages_.warn(written, {current.path});
    }
}

// Program "Orders" gives "OrdersDefn.CPY" beside it.
std::string ClassGeneration::definition_path(const CurrentProgram& current) {
    return in_directory(current.directory, current.name + "Defn.CPY");
}

// Another program reads the buttons from the control's window and writes the copybook. A call that
// fails counts like result 2, any other nonzero result means that no tool bar was found, and 0 is
// success.
auto ClassGeneration::describe_buttons(GuiHandle control, const std::string& copybook) -> std::optional<Failure> {
    if (!siblings_.programs.require(bar_definition_writer)) {
        return Failure{copybook, messages_.text(Message::bar_definition_writer_missing)};
    }
    // Checked before the request is filled, against this request's own field, whose limit need not
    // be that of the expander.
    if (!decltype(BarDefinitionRequest::copybook)::holds(copybook))
        return Failure{copybook, messages_.text(Message::generated_name_too_long)};
    BarDefinitionRequest request{.control = control, .copybook = copybook};
    if (!siblings_.programs.call(bar_definition_writer, {bytes_of(request)}) || request.result == 2) {
        return Failure{copybook, messages_.text(Message::not_replaced)};
    }
    if (request.result != 0) return Failure{copybook, messages_.text(Message::no_tool_bar)};
    return std::nullopt;
}

// Leaves the writing to the class generator. Result 1 and a failed call are both reported as a
// missing template, and any other nonzero result as a file that was not replaced.
auto ClassGeneration::generate_activex(const std::string& path, const std::string& program) -> std::optional<Failure> {
    if (!siblings_.programs.require(class_generator))
        return Failure{path, messages_.text(Message::class_generator_missing)};
    if (!decltype(ClassTemplateRequest::output_file)::holds(path))
        return Failure{path, messages_.text(Message::generated_name_too_long)};
    ClassTemplateRequest request{.template_file = activex_template,
                                 .output_file = path,
                                 .class_name = screens_[pnt::activex_class].view(),
                                 .screenset = FileNameParts::split(file_.name).base,
                                 .prefix = values_for(program).prefix};
    if (!siblings_.programs.call(class_generator, {bytes_of(request)}) || request.result == 1) {
        return Failure{path, messages_.text(Message::class_template_missing, {std::string(activex_template)})};
    }
    if (request.result != 0) return Failure{path, messages_.text(Message::not_replaced)};
    return std::nullopt;
}

// Unlike the current control's program, this needs the server: when it is busy or refuses, nothing
// is written. From a successful start the path runs through to end(), even when a file fails.
void ClassGeneration::generate_for_wizard(const WizardBlock& wizard) {
    const OoStatus status = server_.start();
    if (status == OoStatus::generation_busy) return messages_.warn(Message::generation_busy);
    if (status != OoStatus::done) {
        return messages_.warn(Message::class_program_failed,
                              {file_.name, messages_.text(Message::object_server_refused)});
    }
    // The project and the files that exist already are announced before those generated below.
    announce_wizard_files(wizard);

    // A data grid does without the two list and window classes, but its data access is still
    // announced above.
    const bool data_access_classes = wizard.data_access == 1 && wizard.data_grid == 0;
    // With control_kinds 0x001 alone this holds, yet the list of outputs stays empty, which
    // expand_all accepts.
    if ((wizard.control_kinds & any_kind) != 0 || data_access_classes) {
        const std::string id = derive_screenset_id(FileNameParts::split(file_.name).base);
        // The program name in these values is only a start: expand_all sets it anew for each
        // output.
        if (const auto failed = expand_all(wizard_outputs(wizard, id, data_access_classes), values_for(id), &server_)) {
            messages_.warn(Message::class_program_failed, {failed->path, failed->reason});
        }
    }

    const std::string compiler_directory = server_.end();
    // A blank answer leaves COBDIR as it was.
    if (!compiler_directory.empty()) runtime_.environment.set("COBDIR", compiler_directory);
}

void ClassGeneration::announce_wizard_files(const WizardBlock& wizard) {
    const std::string target(wizard_text(wizard.target_directory));
    if (!target.empty()) {
        // Waits for the server, so that the target directory is dealt with before the project and
        // its files are named.
        server_.announce(target, true);
        server_.announce_project(last_part(target));
    }
    server_.announce(file_.name);
    if (wizard.data_access == 1) {
        server_.announce(wizard_text(wizard.data_access_text));
        server_.announce("rowclln.cbl");
        // Copied before it is announced, as the announcement carries only the bare file name.
        copy_converter();
        server_.announce_object_file(converter);
    }
}

auto ClassGeneration::wizard_outputs(const WizardBlock& wizard, const std::string& id, bool data_access_classes) const
    -> std::vector<Output> {
    const std::string directory = FileNameParts::split(file_.name).directory;
    const auto output = [&](std::string_view name) { return in_directory(directory, id + std::string(name)); };
    std::vector<Output> outputs;
    for (const WizardFile& each : wizard_files) {
        if ((wizard.control_kinds & each.kind_bit) == 0) continue;
        // The definition copybook goes into the list ahead of the tool bar's program and is not
        // announced. The layout selects both its template and its mode; the file name stays the
        // same.
        if (each.kind_bit == tool_bar_bit) {
            const bool second_layout = wizard.layout == wizard_second_layout;
            outputs.push_back({second_layout ? "TBMDIDFN" : "TBarDefn", second_layout ? "wmn" : "wsn",
                               output("TBarDefn.CPY"), false});
        }
        outputs.push_back({std::string(each.template_name), "wn", output(each.file), true});
    }
    if (data_access_classes) {
        outputs.push_back({"DALISTBX", "wn", output("DAListBx.CBL"), true});
        outputs.push_back({"DAWINDOW", "wn", output("DAWindow.CBL"), true});
    }
    return outputs;
}

/// Goes on after a failure, and reports the first.
auto ClassGeneration::expand_all(const std::vector<Output>& outputs, const TemplateValues& values,
                                 GenerationServer* server) -> std::optional<Failure> {
    // One start serves the whole list. If it fails, the first output stands for all of them in the
    // report.
    if (!expander_.start()) {
        // With nothing to write, nothing is lost.
        if (outputs.empty()) return std::nullopt;
        return Failure{outputs.front().path, messages_.text(Message::macro_processor_missing)};
    }
    std::optional<Failure> first;
    for (const Output& each : outputs) {
        // A copy for each output, so that the program name follows the file: "abTBar.CBL" gives
        // "abTBar".
        TemplateValues these = values;
        these.program = FileNameParts::split(each.path).base;
        // Wizard outputs have not been through names_fit, so this is their check. A path that is
        // too long is skipped and the rest are still written.
        if (!TemplateExpander::fits(each.path)) {
            if (!first) first = Failure{each.path, messages_.text(Message::generated_name_too_long)};
            continue;
        }
        const bool written = expander_.expand(each.template_name, each.mode, each.path, these);
        // Only a file that was really written is announced. The server is null when it takes no
        // part.
        if (written && each.announced && server) server->announce(each.path);
        // The reason is fetched at once, before the next output uses the same expander.
        if (!written && !first) first = Failure{each.path, expander_.reason()};
    }
    return first;
}

/// The prefix is the screenset's identifier, as the data block's copybook has it, whatever the file is called.
TemplateValues ClassGeneration::values_for(const std::string& program) const {
    return {.screenset = FileNameParts::split(file_.name).base,
            .program = program,
            .prefix = screens_[pnt::prefix_fields_by_id] ? screens_[pnt::screenset_id].str() : std::string()};
}

/// From the compiler's "lib" directory into the screenset's; without a compiler there is nothing to copy.
void ClassGeneration::copy_converter() {
    std::string compiler = siblings_.winx.registry_value(compiler_key, "COBDIR");
    // A closing quote goes before the blanks are trimmed, so a value holding only a quote counts
    // as no compiler.
    if (compiler.ends_with('"')) compiler.pop_back();
    compiler = std::string(trim(compiler));
    if (compiler.empty()) return;
    const std::string source = in_directory(in_directory(compiler, "lib"), converter);
    const auto bytes = read_file(runtime_.files, source);
    // The copy is optional: an unreadable source or a failed write is not reported, and the
    // generation goes on.
    if (bytes) {
        (void)replace_file(runtime_.files, in_directory(FileNameParts::split(file_.name).directory, converter), *bytes);
    }
}

}  // namespace qv::painter
