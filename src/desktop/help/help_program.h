// The program `qvhelp`: opens the help window at the page for a topic.
#pragma once

#include <QPointer>

#include "desktop/help/help_window.h"
#include "interfaces/painter/sibling_blocks.h"

namespace qv::desktop {

class HelpProgram {
public:
    explicit HelpProgram(Gui& gui) : gui_(gui) {}
    ~HelpProgram() { delete window_; }
    HelpProgram(const HelpProgram&) = delete;
    HelpProgram& operator=(const HelpProgram&) = delete;

    void call(const HelpRequestBlock& request);

private:
    Gui& gui_;
    QPointer<HelpWindow> window_;
};

}  // namespace qv::desktop
