// Calls the product's other programs, any of which may be absent. A program that a command needs and cannot find is
// named, the command is given up, and the run is to end; the painter then offers to save first, so that its absence
// never costs the person's work.
#pragma once

#include "painter/messages/messages.h"
#include "platform/file_chooser_client.h"

namespace qv::painter {

enum class ToolLibrary { data_dialogs, tools, exporters, importers, data_access };

/// The names under which the libraries are found, by `ToolLibrary`.
inline constexpr std::array<std::string_view, 5> tool_library_names{"qvdatdlg.dll", "qvtools.dll", "qvexport.dll",
                                                                    "qvimport.dll", "qvdatagn.dll"};

class SiblingPrograms {
public:
    SiblingPrograms(ProgramTable& programs, Messages& messages) : programs_(programs), messages_(messages) {}

    bool installed(std::string_view name) const { return programs_.contains(name); }
    bool installed(ToolLibrary library) const;
    /// Like `installed`, but reports.
    bool require(std::string_view name);
    bool require(ToolLibrary library);

    bool call(std::string_view name, std::initializer_list<Bytes> blocks);
    /// For a program that keeps nothing between calls.
    bool call_and_cancel(std::string_view name, std::initializer_list<Bytes> blocks);
    void cancel(std::string_view name) { programs_.cancel(name); }
    /// For one that nobody asked for.
    void call_if_installed(std::string_view name, std::initializer_list<Bytes> blocks) { programs_.call(name, blocks); }

    std::optional<std::string> choose_file(const FileChoice& choice);

    /// A program that was needed has been named missing since the last `forget_missing`.
    bool one_was_missing() const { return missing_; }
    void forget_missing() { missing_ = false; }

private:
    ProgramTable& programs_;
    Messages& messages_;
    bool missing_ = false;
};

}  // namespace qv::painter
