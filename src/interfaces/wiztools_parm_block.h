// The block of the services for wizard programs. The wizard's own window, four bytes, comes before it.
#pragma once

#include "interfaces/fields.h"
#include "interfaces/gui_handle.h"

namespace qv {

enum class WizardStatus : std::uint16_t { done = 0, not_chosen = 3, not_started = 4 };

/// What `WT-BROWSE-FILES` is given in `number`.
enum class WizardChooser : std::uint32_t { read = 0, resource = 1, write = 2 };
/// What it answers there.
enum class WizardChoice : std::uint32_t { chosen = 0, new_resource = 1, cancelled = 2 };

struct WiztoolsParmBlock {
    Native<GuiHandle> window;
    Native<std::uint32_t> number;  ///< The message to show; out, the one after the last shown.
    Native<std::uint32_t> line;    ///< Where it is shown, in half lines; out, where the next goes.
    Native<WizardStatus> status;
    Text<3> file_type;
    Text<256> text;    ///< A message set, a file, a folder or a command line.
    Text<256> text_2;  ///< A chooser's title.
};
static_assert(sizeof(WiztoolsParmBlock) == 529);

}  // namespace qv
