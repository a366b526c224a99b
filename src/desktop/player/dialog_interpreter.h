// Carries out a test run's dialog: finds the statements of an event or a procedure and does them, one after another,
// on the played windows and the private data block. When it is followed, each event taken and each statement done is
// written to the trace as it happens.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "desktop/player/played_objects.h"
#include "desktop/player/player_text.h"
#include "desktop/player/test_data.h"
#include "interfaces/dialog_tokens.h"

namespace qv::desktop {

class DialogTrace;

/// What the dialog does to the windows, beyond changing their widgets.
class Stage {
public:
    virtual ~Stage() = default;
    /// Opens and shows a window or a dialog box; a message box, which a screenset may start with, waits for its answer.
    virtual void show_window(const ImageObject& window) = 0;
    /// Shows a message box and answers with the number of the button picked, from 1; 0 when none was.
    virtual std::size_t ask(const ImageObject& box) = 0;
    virtual void refresh(const ImageObject& thing) = 0;
    virtual void turn_to(const ImageObject& page) = 0;
    /// Ends the run.
    virtual void leave() = 0;
};

class DialogInterpreter {
public:
    DialogInterpreter(const TestImage& image, TestData& data, PlayedObjects& played, Stage& stage, PlayerReport report)
        : image_(image), data_(data), played_(played), stage_(stage), report_(std::move(report)) {}

    /// From now on, each event and statement is written there too.
    void follow_in(DialogTrace& trace) { trace_ = &trace; }

    /// Looks for the event in the control's dialog, then the window's, then the screenset's.
    void raise(DialogEventCode code, DialogContext context);
    /// False, with a report, when no dialog has the procedure.
    bool run_procedure(std::size_t number, DialogContext context);

    bool leaving() const { return leaving_; }
    void stop() { leaving_ = true; }

    /// What a statement names: a value, a field or an object; a field of a group with its occurrence.
    struct Operand {
        dialog::Token token;
        std::optional<dialog::Token> subscript;
    };

    /// A statement as its dialog would be written: "ADD 5 QUANTITY", "ASSIGN \"Nut\" ITEM(2)".
    std::string statement_text(dialog::FunctionCode code, std::span<const Operand> operands,
                               const ImageDialog& dialog) const;

private:
    class Statements;
    friend class Statements;

    void execute(ConstBytes tokens, const ImageDialog& dialog, DialogContext context);
    std::string operand_text(const dialog::Token& token, const ImageDialog& dialog) const;
    /// With its subscript, if it has one: "ITEM(ROW)".
    std::string operand_text(const Operand& operand, const ImageDialog& dialog) const;
    std::string owner_text(const ImageDialog& dialog, DialogContext context) const;

    const TestImage& image_;
    TestData& data_;
    PlayedObjects& played_;
    Stage& stage_;
    PlayerReport report_;
    DialogTrace* trace_ = nullptr;
    long double register_ = 0;
    int depth_ = 0;
    bool leaving_ = false;
};

}  // namespace qv::desktop
