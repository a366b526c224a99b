/*
 * Closes the view, replaces the screenset and opens the view again, so that the view is not open
 * while its data is exchanged.
 */
#include "painter/files/opener.h"

namespace qv::painter {

void Opener::start_fresh() {
    view_.close();
    screenset_.start_empty();

    clients_.screens[pnt::file_origin] = pnt::FileOrigin::untitled;
    clients_.screens.run(procedure::ss_init);
    display_.show_title();
    view_.open();
}

bool Opener::open(const std::string& name, OpenAs as, const Focus& focus) {
    const WaitPointer busy(clients_.pointer);
    // Located before the old screenset is ended, though a name that is not found still leads to an
    // empty one.
    const auto path = screenset_.locate(name);
    view_.close();
    if (!path || !screenset_.start_empty() || !screenset_.load(*path, ScreensetFile::Warnings::shown)) {
        start_fresh();
        return false;
    }

    if (as == OpenAs::pattern) {
        file_.name.clear();
        clients_.database.screenset.release_file();
    } else {
        const std::string absolute = names_.absolute(*path);
        // The absolute name is kept only if it fits the screen field; otherwise the name that load
        // stored stays.
        if (clients_.screens[pnt::shown_name].holds(absolute)) file_.name = absolute;
        display_.remember_file();
    }
    clients_.screens[pnt::file_origin] =
        as == OpenAs::pattern ? pnt::FileOrigin::start_up_screenset : pnt::FileOrigin::file;
    clients_.screens.run(procedure::ss_loaded);
    display_.show_title();
    view_.open(focus, as == OpenAs::file ? *path : std::string());
    return true;
}

}  // namespace qv::painter
