/*
 * Runs a property dialog round after round through shared screen fields. Each return of the wait
 * is sorted into help, a request, Cancel or OK, in that order, so a pending request is served
 * before dialog_ok is looked at. On OK the values go through judge(); a refusal is handed back by
 * answer() and the loop goes on.
 */
#include "painter/properties/dialog_loop.h"

#include "interfaces/painter/data/control_properties.h"
#include "interfaces/painter/data/window_properties.h"

namespace qv::painter {

std::optional<std::string> DialogLoop::run(PropertySheet& sheet) {
    screens_[pnt::dialog_in_progress] = true;
    screens_[pnt::object_name] = sheet.object().name;
    screens_.run_next(sheet.dialog());
    for (;;) {
        wait_for_dialog();
        if (const HelpRequest topic = screens_[pnt::help_on]; topic != HelpRequest::none) {
            help_.show_for(topic, sheet.object().kind);
        } else if (is_request()) {
            answer(serve(sheet));
        } else if (!screens_[pnt::dialog_ok]) {
            return std::nullopt;
        } else if (auto name = judge(sheet)) {
            answer({});
            // The dialog has just been told that its values are accepted. This second wait lets it
            // finish before the caller gets the name.
            wait_for_dialog();
            return *name;
        } else {
            answer(name.error());
        }
    }
}

/// The wait also returns with commands that come from elsewhere, and those must not be taken for Cancel.
void DialogLoop::wait_for_dialog() {
    while (modal_wait_.run() != Command::none) {
    }
}

bool DialogLoop::is_request() const {
    const ListAction action = screens_[pnt::list_action];
    return screens_[pnt::property_reason] != PropertyReason::none || screens_[pnt::field_reference_typed] ||
           screens_[pnt::length_of_field_wanted] || screens_[pnt::message_test_wanted] ||
           (action != ListAction::none && action != ListAction::link);
}

Verdict DialogLoop::serve(PropertySheet& sheet) {
    // The dialogs that some of these open have reasons of their own in the same word.
    const PropertyReason reason = std::exchange(screens_[pnt::property_reason], PropertyReason::none);
    switch (reason) {
    case PropertyReason::font:
    case PropertyReason::font_of_dialog: messaging_.perform(Command::font); return {};
    case PropertyReason::colours: messaging_.perform(Command::colours); return {};
    case PropertyReason::connections: messaging_.perform(Command::connections); return {};
    case PropertyReason::generate_classes:
        if (generate_class_program) generate_class_program();
        return {};
    // This also takes the case of no reason at all, when a list action or a typed reference raised
    // the request.
    default: return sheet.serve(reason);
    }
}

Result<std::string, Refusal> DialogLoop::judge(PropertySheet& sheet) {
    if (const Verdict refusal = sheet.check()) return *refusal;
    if (!portability_.allows(sheet.unportable())) return Refusal{};
    // The name comes after the sheet's own check and the portability question, and before
    // check_after_name(), which needs the name in its checked form.
    auto name = judge_name(sheet);
    if (!name) return name;
    if (const Verdict refusal = sheet.check_after_name(*name)) return *refusal;
    return name;
}

Result<std::string, Refusal> DialogLoop::judge_name(const PropertySheet& sheet) {
    const std::string typed = screens_[pnt::object_name].str();
    // An empty name is a valid result in two cases: the sheet has no name at all, whatever the
    // screen holds, or it can do without one and none was typed.
    if (!sheet.has_name() || (typed.empty() && !sheet.needs_name())) return std::string();
    if (typed.empty()) return Refusal::of(Message::name_missing, pnt::object_name);

    const auto name = names_.check(typed);
    if (!name) return Refusal::of(Message::name_not_valid, pnt::object_name, {typed});
    // An unchanged name skips the lookup, which could otherwise find the object itself and refuse
    // its own name.
    if (*name != sheet.object().name && names_.find(*name)) {
        return Refusal::of(Message::name_in_use, pnt::object_name, {*name});
    }
    return *name;
}

void DialogLoop::answer(const Verdict& verdict) {
    DialogResult result = verdict ? DialogResult::field_in_error : DialogResult::accepted;
    if (verdict && verdict->message && verdict->shown_by_dialog) {
        Messages::Inserts inserts = verdict->inserts;
        // Brings the list to exactly two inserts, so that both indexes below exist even when the
        // refusal came with fewer.
        inserts.resize(2);
        screens_[pnt::error_text] =
            catalogue_.text(painter_message_set, number_of(*verdict->message), {inserts[0], inserts[1]}).value_or("");
        result = DialogResult::show_text;
    } else if (verdict && verdict->message) {
        messaging_.messages.warn(*verdict->message, verdict->inserts);
    }
    screens_[pnt::faulty_field] = static_cast<std::uint16_t>(verdict ? verdict->field : 0);
    screens_[pnt::dialog_result] = result;
}

}  // namespace qv::painter
