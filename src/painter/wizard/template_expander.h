// Writes source files from the templates of the product's template library, one file for each template, through
// the macro processor.
#pragma once

#include "interfaces/macro_call_block.h"
#include "painter/clients/sibling_programs.h"

namespace qv::painter {

inline constexpr std::string_view template_library = "PROGRAMS.MAC";

/// The names that a template may use, besides its mode.
struct TemplateValues {
    std::string screenset;  ///< The screenset's base name.
    std::string program;    ///< The output file's base name.
    std::string prefix;     ///< The screenset identifier, when fields are prefixed by it.
};

class TemplateExpander {
public:
    explicit TemplateExpander(SiblingPrograms& siblings) : siblings_(siblings) {}

    /// Readies the macro processor for a series of files. False when it is not installed.
    bool start();
    /// Whether the macro processor can be given the output's whole name.
    static bool fits(const std::string& output);
    /// False when the macro processor failed at any step; the output is then left as it was.
    bool expand(std::string_view name, std::string_view mode, const std::string& output, const TemplateValues& values);
    /// The macro processor's reason for the last failure.
    std::string reason() const { return std::string(trim(block_.message.view())); }

private:
    bool call(MacroFunction function);

    SiblingPrograms& siblings_;
    MacroCallBlock block_;
};

}  // namespace qv::painter
