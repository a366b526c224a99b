#include "painter/create/object_creator.h"

namespace qv::painter {
namespace {

/// Windows and the controls that hold lists or pages are placed with one click and sized with a second.
bool is_sized_when_placed(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::window:
    case ObjectKind::child_window:
    case ObjectKind::untitled_window:
    case ObjectKind::dialog_box:
    case ObjectKind::multi_line_field:
    case ObjectKind::list_box:
    case ObjectKind::selection_box:
    case ObjectKind::notebook: return true;
    default: return false;
    }
}

/// A message box has no place on the surface, and a page fills its notebook: neither waits for the pointer.
bool is_placed(ObjectKind kind) {
    return kind != ObjectKind::message_box && kind != ObjectKind::notebook_page;
}

}  // namespace

void ObjectCreator::create(ObjectKind kind) {
    screens_[pnt::dialog_in_progress] = true;
    if (is_placed(kind))
        status_line_.show_help(is_sized_when_placed(kind) ? Label::placing_and_sizing : Label::placing);
    const bool created = is_top_level(kind) ? windows_.create(kind) : controls_.create(kind);
    if (!created) return status_line_.refresh();

    file_.mark_changed();
    status_line_.refresh();
    notices_.send(Notice::object_created);
    if (is_top_level(kind) || kind == ObjectKind::notebook || kind == ObjectKind::notebook_page)
        notices_.send(Notice::windows_changed);
}

}  // namespace qv::painter
