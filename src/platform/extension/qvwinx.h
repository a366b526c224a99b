// `qvwinx`, the extension services: what the painter and the form editor need of the desktop beside the GUI interface.
#pragma once

#include <list>

#include "platform/desktop_loader.h"
#include "platform/extension/design_surface.h"
#include "platform/extension/dialog_services.h"
#include "platform/extension/media_services.h"
#include "platform/shared_blocks.h"
#include "runtime/process.h"

namespace qv {

class Qvwinx {
public:
    Qvwinx(Runtime& runtime, DesktopLoader& desktop) : runtime_(runtime), desktop_(desktop) {}

    void call(WinxParmBlock& block);
    /// The exported window procedures. True when the call was dealt with.
    bool window_procedure(platform::Behaviour behaviour, const WindowCall& call);

private:
    WinxStatus run(WinxParmBlock& block);
    /// The codes that need windows to exist, and do nothing while there are none.
    WinxStatus run_on_windows(WinxParmBlock& block);
    platform::DesignSurface* surface();

    WinxStatus initialise(WinxParmBlock& block);
    WinxStatus report_version(WinxParmBlock& block) const;
    /// Remembers an outcome for the codes that report on the call before them.
    WinxStatus remember(bool succeeded, WinxStatus on_success, WinxStatus on_failure);
    WinxStatus test_result() const;
    WinxStatus keep_texts(const WinxParmBlock& block);
    WinxStatus run_program(const WinxParmBlock& block);

    WinxStatus create_shared(WinxParmBlock& block);
    WinxStatus open_shared(WinxParmBlock& block);
    WinxStatus close_shared(WinxParmBlock& block);

    Runtime& runtime_;
    DesktopLoader& desktop_;
    bool initialised_ = false;
    bool last_call_succeeded_ = false;
    std::shared_ptr<platform::DesignSurface> surface_;
    platform::DialogServices dialogs_{runtime_.addresses, desktop_};
    platform::MediaServices media_{runtime_, desktop_};
    platform::SharedBlocks shared_{platform::SharingService::extension_services, runtime_.addresses};
    std::list<Process> started_;  ///< Kept only so that those that have ended can be cleared away.
};

}  // namespace qv
