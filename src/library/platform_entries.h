// The platform services, and their names in the table of programs. docs/library.md gives their blocks.
#pragma once

#include "platform/bridge/object_server_bridge.h"
#include "platform/desktop_loader.h"
#include "runtime/loadable.h"

namespace qv {

class Lattis2;
class Qvwinx;
class Qvx;

class PlatformPrograms {
public:
    explicit PlatformPrograms(Runtime& runtime);

    DesktopLoader& desktop() { return desktop_; }
    /// Closes the windows that are still open. Their programs hear of it, so they must all be there still.
    void shut_down_gui() { lattis2_.cancel(); }

private:
    void add_gui_entries();
    void add_screenset_entries();
    void add_trap_entry();
    void add_object_server_entries();
    void add_extension_entries();
    void add_service_entries();

    Runtime& runtime_;
    DesktopLoader desktop_{runtime_};
    Loadable<Lattis2> lattis2_;
    Loadable<Qvwinx> qvwinx_;
    Loadable<Qvx> qvx_;
    std::unique_ptr<platform::WaitingInput> input_;
    std::unique_ptr<platform::ObjectServerBridge> bridge_;
};

}  // namespace qv
