#include "painter/clients/sibling_programs.h"

namespace qv::painter {

bool SiblingPrograms::require(std::string_view name) {
    if (installed(name)) return true;
    messages_.report_missing_program(name);
    missing_ = true;
    return false;
}

bool SiblingPrograms::installed(ToolLibrary library) const {
    return installed(tool_library_names[number_of(library)]) &&
           (library != ToolLibrary::importers || installed(ToolLibrary::exporters));
}

bool SiblingPrograms::require(ToolLibrary library) {
    return require(tool_library_names[number_of(library)]) &&
           (library != ToolLibrary::importers || require(ToolLibrary::exporters));
}

bool SiblingPrograms::call(std::string_view name, std::initializer_list<Bytes> blocks) {
    if (!require(name)) return false;
    const bool called = programs_.call(name, blocks) == CallOutcome::called;
    if (!called) messages_.warn(GeneralMessage::program_not_started, {std::string(name)});
    return called;
}

bool SiblingPrograms::call_and_cancel(std::string_view name, std::initializer_list<Bytes> blocks) {
    const bool called = call(name, blocks);
    programs_.cancel(name);
    return called;
}

std::optional<std::string> SiblingPrograms::choose_file(const FileChoice& choice) {
    return require("qvvxdir") ? qv::choose_file(programs_, choice) : std::nullopt;
}

}  // namespace qv::painter
