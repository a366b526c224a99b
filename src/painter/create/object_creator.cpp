#include "painter/create/object_creator.h"

namespace qv::painter {

void ObjectCreator::create(ObjectKind kind) {
    screens_[pnt::dialog_in_progress] = true;
    status_line_.show_help(Label::placing);
    const bool created = is_top_level(kind) ? windows_.create(kind) : controls_.create(kind);
    if (!created) return status_line_.refresh();

    file_.mark_changed();
    status_line_.refresh();
    notices_.send(Notice::object_created);
    if (is_top_level(kind) || kind == ObjectKind::notebook || kind == ObjectKind::notebook_page)
        notices_.send(Notice::windows_changed);
}

}  // namespace qv::painter
