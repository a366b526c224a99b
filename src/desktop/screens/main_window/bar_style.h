// The look of the main window's bars: flat, with room around each tool, in the desktop's own colours.
#pragma once

class QToolBar;

namespace qv::desktop {

/// For the bar and the tools that it has now.
void give_flat_style(QToolBar& bar);

}  // namespace qv::desktop
