// The dialog in which the person picks the window that the screenset shows first, and the command that makes the
// current window the first.
#pragma once

#include "painter/clients/clients.h"
#include "painter/files/first_window.h"
#include "painter/selection/window_tree.h"

namespace qv::painter {

class FirstWindowChoice {
public:
    FirstWindowChoice(Clients& clients, const Labels& labels, const CurrentObject& current, FirstWindow& first_window)
        : clients_(clients), labels_(labels), current_(current), first_window_(first_window) {}

    void serve();

private:
    void offer();
    void take();
    void make_current_first();

    Clients& clients_;
    const Labels& labels_;
    const CurrentObject& current_;
    FirstWindow& first_window_;
    std::vector<ListedWindow> windows_;
    std::vector<WindowLine> lines_;
};

}  // namespace qv::painter
