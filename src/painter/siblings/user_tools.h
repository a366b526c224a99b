// The programs that a person runs from the painter: one named in the Run dialog, and the tools that they have added to
// the Tools menu. A command that begins with ">>" names a program of the library, which is called with what is current.
#pragma once

#include "painter/clients/screens.h"
#include "painter/clients/sibling_programs.h"
#include "painter/core/document.h"
#include "painter/core/header.h"
#include "painter/core/messaging.h"
#include "painter/core/siblings.h"
#include "painter/state/current_object.h"
#include "painter/state/file_state.h"
#include "platform/winx_client.h"

namespace qv::painter {

class UserTools {
public:
    UserTools(Screens& screens, Siblings& siblings, Document& document, const CurrentObject& current,
              Messaging& messaging)
        : screens_(screens), siblings_(siblings), document_(document), current_(current), messaging_(messaging) {}

    /// The Run dialog: its text, its program chooser and its OK.
    void exchange_run_text();
    void choose_run_program();
    void run_program() { run(run_text_); }

    /// The dialog in which tools are added, changed and removed.
    void add_tool();
    void remove_tool();
    void rename_tool();
    void show_selected_tool();
    void choose_tool_program();
    void run_tool();
    void report_tool_limit();

    /// Starts the program that the command names, or calls the library's program after ">>". A command that cannot be
    /// started is reported with the status of the start.
    void run(std::string_view command);

private:
    std::optional<std::string> choose_program(std::string_view start);
    void call_by_name(std::string_view name);
    /// 0 when none is.
    std::size_t selected_tool() const;

    Screens& screens_;
    Siblings& siblings_;
    Document& document_;
    const CurrentObject& current_;
    Messaging& messaging_;
    std::string run_text_;
};

}  // namespace qv::painter
