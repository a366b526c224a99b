// Writes the class programs that the user controls of a screenset need, from the templates of the product's
// template library: one for the current control when its property dialog asks, or one for each kind of control
// that a wizard's window uses. The object server, when it takes part, is told of every file.
//
// It works with nine collaborators: the two ways in share the templates, the object server, the screenset's file and
// the questions to the person, and only a wizard's project also copies the compiler's number converter (found through
// the registry, read and written as a file) and passes the compiler's directory on in COBDIR. A class for that part
// alone would still need the server and the file, and would take the wizard's entry away from what it shares.
#pragma once

#include "interfaces/class_template_request.h"
#include "interfaces/wizard_block.h"
#include "painter/clients/screens.h"
#include "painter/core/siblings.h"
#include "painter/files/saver.h"
#include "painter/wizard/generation_server.h"
#include "painter/wizard/template_expander.h"
#include "platform/winx_client.h"

namespace qv::painter {

class ClassGeneration {
public:
    ClassGeneration(Runtime& runtime, Siblings& siblings, Screens& screens, const FileState& file, Saver& saver,
                    Messages& messages)
        : runtime_(runtime), siblings_(siblings), screens_(screens), file_(file), saver_(saver), messages_(messages) {}

    /// For the user control whose property dialog is open, from what the dialog holds now.
    /// `control` is the control's window; a tool bar's own buttons are read from it.
    void generate_current(bool for_server, GuiHandle control);
    /// For the kinds of control of a wizard's window, beside the saved screenset.
    void generate_for_wizard(const WizardBlock& wizard);

private:
    struct Output {
        std::string template_name;
        std::string mode;
        std::string path;
        bool announced = false;
    };

    /// A file that could not be written, and why; not shown yet.
    struct Failure {
        std::string path;
        std::string reason;
    };

    /// Where the current control's program goes, and what the person hears once it is written.
    struct Destination {
        std::string directory;
        bool announced = false;  ///< The object server takes part.
        Message written = Message::class_program_written;
    };

    struct CurrentProgram {
        std::string name;
        std::string directory;
        std::string path;
        bool announced = false;
        bool tool_bar = false;
        bool own_buttons = false;   ///< The definition describes the bar's own buttons.
        bool keep_program = false;  ///< Only the definition is written.
    };

    /// The name of the current control's program, once the person has confirmed what it needs; nothing to stop.
    std::optional<std::string> program_name();
    Destination destination_for(bool for_server);
    /// Whether the person lets the program be written where one exists already, or keeps it and has only the
    /// definition written.
    bool may_write(CurrentProgram& current);
    bool agrees_to_write(CurrentProgram& current);
    bool names_fit(const CurrentProgram& current);
    std::optional<Failure> generate_from_templates(const CurrentProgram& current, std::string_view template_name,
                                                   GuiHandle control);
    void report(const CurrentProgram& current, Message written, const std::optional<Failure>& failed);
    static std::string definition_path(const CurrentProgram& current);
    /// Tells the object server of the wizard's project and of the files that it has already.
    void announce_wizard_files(const WizardBlock& wizard);
    /// The programs and copybooks that the wizard's kinds of control need, beside the screenset; `id` is its own.
    std::vector<Output> wizard_outputs(const WizardBlock& wizard, const std::string& id,
                                       bool data_access_classes) const;
    std::optional<Failure> expand_all(const std::vector<Output>& outputs, const TemplateValues& values,
                                      GenerationServer* server);
    std::optional<Failure> describe_buttons(GuiHandle control, const std::string& copybook);
    std::optional<Failure> generate_activex(const std::string& path, const std::string& program);
    TemplateValues values_for(const std::string& program) const;
    void copy_converter();

    Runtime& runtime_;
    Siblings& siblings_;
    Screens& screens_;
    const FileState& file_;
    Saver& saver_;
    Messages& messages_;
    GenerationServer server_{runtime_.programs};
    TemplateExpander expander_{siblings_.programs};
};

}  // namespace qv::painter
