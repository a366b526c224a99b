// Loads the desktop module, and with it Qt, when the first window is wanted.
#pragma once

#include "interfaces/desktop.h"
#include "runtime/runtime.h"

namespace qv {

class DesktopLoader {
public:
    using Factory = std::function<std::unique_ptr<Desktop>(Runtime&)>;

    explicit DesktopLoader(Runtime& runtime) : runtime_(runtime) {}

    /// For a program that has the desktop linked in.
    void use(Factory factory) { factory_ = std::move(factory); }

    /// Null when there is no display or no module. The reason is written to the console, once.
    Desktop* load();
    /// Whether `load` could succeed, found without loading anything or saying anything.
    bool may_load() const;
    /// Null until the desktop has been loaded: a batch run never pays for it.
    Desktop* running() { return desktop_.get(); }

    /// Enters a program of the module under its name. Without a desktop, a call finds no such program.
    void add_program(std::string_view name);

private:
    std::unique_ptr<Desktop> load_module();

    Runtime& runtime_;
    Factory factory_;
    std::unique_ptr<Desktop> desktop_;
    bool tried_ = false;
};

}  // namespace qv
