// The file and colour dialogs of the extension services.
#pragma once

#include "interfaces/winx_parm_block.h"
#include "platform/desktop_loader.h"

namespace qv::platform {

class DialogServices {
public:
    DialogServices(AddressTable& addresses, DesktopLoader& desktop);

    /// False after a cancel or a failure.
    bool choose_file(const WinxParmBlock& block);
    bool choose_colour(WinxParmBlock& block);

private:
    FileDialogRequest file_request(const WinxParmBlock& block);

    AddressTable& addresses_;
    DesktopLoader& desktop_;
    CustomColours custom_colours_;
    ScopedAddress custom_colours_address_{addresses_, bytes_of(custom_colours_)};
};

}  // namespace qv::platform
