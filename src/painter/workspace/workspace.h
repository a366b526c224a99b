// Where the painted windows live: inside the main window or, in desktop mode, beside it.
#pragma once

#include "painter/clients/clients.h"
#include "painter/core/selection.h"
#include "painter/selection/window_selection.h"
#include "painter/settings/options.h"
#include "painter/workspace/scroller.h"

namespace qv::painter {

class Workspace {
public:
    Workspace(const SystemInfo& system, Clients& clients, const Options& options, Selection& selection)
        : system_(system), clients_(clients), options_(options), selection_(selection) {}

    /// Starts the form editor, which makes the workspace's window. A sample entry field is as long as `field_size`.
    void start(bool window_extensions, std::uint16_t field_size);
    /// Takes all painted windows away, and goes back to the top left corner.
    void clear();

    /// From the screenset into the data block and to the form editor.
    void read_grid();
    void apply_scaling();

    void main_window_changed(const WindowDetail& change);
    void scroll(const Lat2EventRecord& request);
    /// The part that is in view begins here.
    GuiPoint visible_origin();

    /// Follows the option in the data block.
    void switch_desktop_mode();

private:
    EditorSetUp set_up(bool window_extensions, std::uint16_t field_size);
    GuiSize area_size();
    void fit(GuiSize size);
    void place_windows();

    const SystemInfo& system_;
    Clients& clients_;
    const Options& options_;
    Selection& selection_;
    Scroller scroller_{clients_.gui};
    bool hidden_with_main_window_ = false;
};

}  // namespace qv::painter
