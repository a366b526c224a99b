/*
 * Drives the macro program through one block kept between calls: start() once, then expand() for
 * each file. Each step is a call with a function code and succeeds only if the program ran and
 * reported no failure.
 */
#include "painter/wizard/template_expander.h"

namespace qv::painter {
namespace {

MacroValue value_of(std::string_view key, std::string_view value) {
    return {.key = key, .width = static_cast<std::uint8_t>(value.size()), .form = 'F', .value = value};
}

}  // namespace

bool TemplateExpander::start() {
    block_ = {};
    block_.start_options = {'0', '\0', '0', '-', '0'};
    return siblings_.require(ToolLibrary::exporters) && call(MacroFunction::start);
}

bool TemplateExpander::fits(const std::string& output) {
    // The quotes count: a path of 50 characters needs room for 52.
    return decltype(MacroCallBlock::output_file)::holds('"' + output + '"');
}

bool TemplateExpander::expand(std::string_view name, std::string_view mode, const std::string& output,
                              const TemplateValues& values) {
    block_.macro_file = template_library;
    if (!call(MacroFunction::open_macro_file)) return false;

    bool expanded = false;
    if (!fits(output)) return false;
    block_.output_file = '"' + output + '"';
    if (call(MacroFunction::open_output)) {
        block_.section = name;
        block_.mode = mode;
        // Cleared for each file, or a PREFIX from an earlier expansion would remain when this one
        // has none.
        block_.values = {};
        block_.values[0] = value_of("SETNAME", values.screenset);
        block_.values[1] = value_of("PROGRAMID", values.program);
        if (!values.prefix.empty()) block_.values[2] = value_of("PREFIX", values.prefix);
        // The values must be taken before the section is expanded.
        expanded = call(MacroFunction::take_values) && call(MacroFunction::expand);
    }
    // Only the finish writes the file, and only when nothing failed since it was opened.
    const bool finished = call(MacroFunction::finish);
    return expanded && finished;
}

bool TemplateExpander::call(MacroFunction function) {
    block_.function = function;
    // Reset so that an earlier failure does not count against this call.
    block_.failed = 0;
    return siblings_.call(macro_program, {bytes_of(block_)}) && block_.failed == 0;
}

}  // namespace qv::painter
