// Keeps a property dialog on the screen, serving its requests, until its values pass their checks or it is cancelled.
#pragma once

#include "painter/clients/help.h"
#include "painter/core/messaging.h"
#include "painter/properties/property_sheet.h"
#include "painter/workspace/modal_wait.h"

namespace qv::painter {

class DialogLoop {
public:
    DialogLoop(Screens& screens, ModalWait& modal_wait, NameClient& names, Messaging& messaging,
               MessageCatalogue& catalogue, Help& help, Portability& portability)
        : screens_(screens),
          modal_wait_(modal_wait),
          names_(names),
          messaging_(messaging),
          catalogue_(catalogue),
          help_(help),
          portability_(portability) {}

    /// The object's name as it is to be stored; nothing after Cancel. The dialog has closed, and nothing is applied.
    std::optional<std::string> run(PropertySheet& sheet);

    /// The dialog of a user control asks for the control's class program.
    std::function<void()> generate_class_program;

private:
    void wait_for_dialog();
    bool is_request() const;
    Verdict serve(PropertySheet& sheet);
    Result<std::string, Refusal> judge(PropertySheet& sheet);
    Result<std::string, Refusal> judge_name(const PropertySheet& sheet);
    void answer(const Verdict& verdict);

    Screens& screens_;
    ModalWait& modal_wait_;
    NameClient& names_;
    Messaging& messaging_;
    MessageCatalogue& catalogue_;
    Help& help_;
    Portability& portability_;
};

}  // namespace qv::painter
