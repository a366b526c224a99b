// The list of the screenset's windows, dialog boxes and message boxes, which stays open while the person works. From it
// a window is shown, hidden, made current, opened or deleted, and it follows what is current on the surface.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/help.h"
#include "painter/clients/kept_place.h"
#include "painter/core/messaging.h"
#include "painter/core/selection.h"
#include "painter/selection/window_selection.h"
#include "painter/selection/window_tree.h"
#include "painter/state/perform.h"
#include "painter/workspace/surface_handler.h"

namespace qv::painter {

/// Notebook pages are left out; so are message boxes, unless they are asked for.
std::vector<ListedWindow> listed_windows(DatabaseClient& database, bool with_message_boxes);

/// Writes the lines into a list of a screen, for a kind of window whose name is told by `labels`.
void fill_window_list(GuiClient& gui, GuiHandle list, const std::vector<WindowLine>& lines);

class ObjectList {
public:
    ObjectList(Clients& clients, Messaging& messaging, Selection& selection, SurfaceHandler& surface, Help& help);

    /// A request of its window.
    void serve();

    /// Where its window stood when the painter last ended, and whether it was open.
    void restore(const SavedRectangle& place, bool open);
    /// Opens its window again, when it was open when the painter last ended.
    void reopen();
    /// Where its window stands, or stood when it was last closed.
    SavedRectangle place();

private:
    void open();
    void close();
    void rebuild();
    void follow_current();
    void show_line(std::uint16_t line);
    std::uint16_t line_of(StoreHandle record) const;

    const ListedWindow* selected() const;
    bool make_current(bool for_deletion);
    void show_selected();
    void hide_selected();
    void open_properties();
    void delete_selected();
    void show_help();

    Clients& clients_;
    Messaging& messaging_;
    Selection& selection_;
    SurfaceHandler& surface_;
    Help& help_;

    KeptPlace place_;
    bool open_ = false;
    bool reopen_ = false;
    std::vector<ListedWindow> windows_listed_;
    std::vector<WindowLine> lines_;
};

}  // namespace qv::painter
