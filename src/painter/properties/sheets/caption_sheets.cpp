/*
 * Carries the words of texts and group boxes to the dialog and back, with a flag that says whether
 * they changed; a text's come from the copy of the current object, a group box's from the form
 * editor.
 */
#include "painter/properties/sheets/caption_sheets.h"

namespace qv::painter {

FemStatus TextSheet::load() {
    screens_[pnt::control_text] = object_.text;
    return FemStatus::ok;
}

// Every request is refused, whatever its reason.
Verdict TextSheet::serve(PropertyReason /*reason*/) {
    return Refusal::of(Message::not_for_a_text, pnt::control_text);
}

FemStatus TextSheet::apply(const std::string& name) {
    Text<256> text = screens_[pnt::control_text].view();
    return editor().apply_text(object_, {name, text != object_.text}, text);
}

FemStatus GroupBoxSheet::load() {
    const FemStatus status = editor().get_group_box(object_, old_title_);
    screens_[pnt::control_text] = old_title_.view();
    return status;
}

FemStatus GroupBoxSheet::apply(const std::string& name) {
    Text<256> title = screens_[pnt::control_text].view();
    return editor().apply_group_box(object_, {name, title != old_title_}, title);
}

}  // namespace qv::painter
