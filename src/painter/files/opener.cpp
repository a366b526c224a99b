#include "painter/files/opener.h"

namespace qv::painter {

void Opener::start_fresh() {
    view_.close();
    screenset_.start_empty();

    screens_[pnt::file_origin] = pnt::FileOrigin::untitled;
    screens_.run(procedure::ss_init);
    display_.show_title();
    view_.open();
}

bool Opener::open(const std::string& name, OpenAs as, const Focus& focus) {
    const WaitPointer busy(pointer_);
    const auto path = screenset_.locate(name);
    view_.close();
    if (!path || !screenset_.start_empty() || !screenset_.load(*path, ScreensetFile::Warnings::shown)) {
        start_fresh();
        return false;
    }

    if (as == OpenAs::pattern) {
        file_.name.clear();
        database_.screenset.release_file();
    } else {
        const std::string absolute = names_.absolute(*path);
        if (screens_[pnt::shown_name].holds(absolute)) file_.name = absolute;
        display_.remember_file();
    }
    screens_[pnt::file_origin] = as == OpenAs::file ? pnt::FileOrigin::file : pnt::FileOrigin::start_up_screenset;
    screens_.run(procedure::ss_loaded);
    display_.show_title();
    view_.open(focus);
    return true;
}

}  // namespace qv::painter
