/*
 * Reports a failed GUI call in a message box, or on the console if the box fails too. Failures
 * that callers make up for are dropped first.
 */
#include "formeditor/core/gui_failures.h"

namespace qv::formeditor {
namespace {

enum class Message : unsigned { out_of_resources = 50, call_failed = 51 };

constexpr std::size_t longest_message = 255;

/// A font that is refused gives way to the default, and a notebook that is refused is done without.
bool is_tolerated(Lat2Function function) {
    constexpr unsigned family_size = 1000;
    // Functions whose numbers agree in the thousands form a family: 2100 and 2199 both give 2.
    const auto family = [](Lat2Function each) { return number_of(each) / family_size; };
    // A refused message box must not be reported, since that would ask for another box;
    // `show_message` turns to the console itself.
    return family(function) == family(Lat2Function::set_current_font) ||
           family(function) == family(Lat2Function::create_notebook) || function == Lat2Function::set_pointer ||
           function == Lat2Function::message_box;
}

}  // namespace

void report_gui_failure(Surface& surface, Lat2Function function, Lat2Status status) {
    if (is_tolerated(function)) return;
    const Message message = status == Lat2Status::out_of_resources ? Message::out_of_resources : Message::call_failed;
    std::string text = message_text(surface.runtime, "fem", number_of(message));
    if (message == Message::call_failed) {
        const std::string numbers =
            std::string(Digits<5>(number_of(function)).view()) + ',' + std::string(Digits<5>(number_of(status)).view());
        // The text is cut rather than the numbers: if these take 11 characters, 244 are left for
        // it. A missing message leaves the numbers alone.
        text = text.substr(0, longest_message - numbers.size()) + numbers;
    }
    show_message(surface, MessageIcon::error, text);
}

std::string message_text(Runtime& runtime, std::string_view set, unsigned number) {
    const std::optional<std::string> text = runtime.messages.text(set, number);
    if (!text) runtime.console.write_line("NLS Message not found.");
    return text.value_or("");
}

void show_message(Surface& surface, MessageIcon icon, std::string_view text) {
    const MessageStyle style{.icon = icon};
    if (!surface.gui.system.message_box(surface.workspace.frame(), style.bits(), "FEM", text)) {
        surface.runtime.console.write_line(text);
    }
}

}  // namespace qv::formeditor
