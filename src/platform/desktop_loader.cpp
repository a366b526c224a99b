#include "platform/desktop_loader.h"

#include "platform/platform_messages.h"
#include "runtime/shared_library.h"

namespace qv {
namespace {

bool names_a_display(const Environment& environment) {
    const std::array variables{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    return std::any_of(variables.begin(), variables.end(),
                       [&](const char* name) { return !environment.get(name).value_or("").empty(); });
}

}  // namespace

Desktop* DesktopLoader::load() {
    if (!std::exchange(tried_, true)) desktop_ = factory_ ? factory_(runtime_) : load_module();
    return running();
}

bool DesktopLoader::may_load() const {
    if (tried_) return desktop_ != nullptr;
    return factory_ || names_a_display(runtime_.environment);
}

std::unique_ptr<Desktop> DesktopLoader::load_module() {
    using platform::Message;
    if (!names_a_display(runtime_.environment)) {
        runtime_.console.write_line(platform::message_text(runtime_.messages, Message::no_display));
        return nullptr;
    }
    const auto create = load_module_entry<Desktop*(Runtime*)>("quovant_desktop", "qv_create_desktop");
    if (!create) {
        runtime_.console.write_line(platform::message_text(runtime_.messages, Message::no_desktop, {create.error()}));
        return nullptr;
    }
    return std::unique_ptr<Desktop>((*create)(&runtime_));
}

void DesktopLoader::add_program(std::string_view name) {
    const auto call = [this, program = std::string(name)](Arguments arguments) {
        return load() ? desktop_->programs().call(program, arguments) : CallOutcome::no_such_program;
    };
    const auto cancel = [this, program = std::string(name)] {
        if (running()) desktop_->programs().cancel(program);
    };
    runtime_.programs.add(name, call, cancel);
}

}  // namespace qv
