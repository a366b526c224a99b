// What a screen reader hears of the tools on the painter's bars: a command's tool is a button, and a tool that stays
// pressed, as a kind of object picked on the palette does, is a toggle button.
#pragma once

#include <QAction>

namespace qv::desktop {

/// Before the first bar is made: tools on bars are described so from then on.
void describe_bar_tools_for_screen_readers();

/// Marks the tool of `action` as one that a screen reader names as a button, toggled where `stays_pressed`.
void describe_for_screen_readers(QAction& action, bool stays_pressed);

}  // namespace qv::desktop
