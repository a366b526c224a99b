// Writes the class programs that the user controls of a screenset need, from the templates of the product's
// template library: one for the current control when its property dialog asks, or one for each kind of control
// that a wizard's window uses. The object server, when it takes part, is told of every file.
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
