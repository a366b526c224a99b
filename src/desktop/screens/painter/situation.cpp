/*
 * Keeps track of what the painter has announced and works out from it which needs are met. The
 * constructor registers handlers that each set one remembered fact; `meets` combines those facts
 * with the current values in the data block whenever it is asked, so it stores no result that
 * could go stale.
 */
#include "desktop/screens/painter/situation.h"

#include "interfaces/painter/data/product.h"
#include "interfaces/painter/data/status_line.h"
#include "interfaces/painter/data/user_controls.h"

namespace qv::desktop {
namespace {

// Leans on the order of `ObjectKind`: kinds numbered below `notebook` qualify, except texts and
// group boxes. Pages and OLE objects are let in by name, wherever they stand in that order.
bool has_events(ObjectKind kind) {
    if (kind == ObjectKind::notebook_page || kind == ObjectKind::ole_object) return true;
    return kind < ObjectKind::notebook && kind != ObjectKind::text && kind != ObjectKind::group_box;
}

}  // namespace

Situation::Situation(const PntDataBlock& data, Procedures& procedures) : data_(data) {
    // The handler keeps a reference to the member itself, so this object must stay where it is for
    // as long as the procedures can be called.
    const auto sets = [&](Procedure procedure, bool& fact, bool value) {
        procedures.add(procedure, [&fact, value] { fact = value; });
    };
    sets(procedure::ss_init, has_windows_, false);
    sets(procedure::ss_init, can_undo_, false);
    sets(procedure::empty_ss, has_windows_, false);
    // A screenset may have windows without having a first one.
    sets(procedure::ss_loaded, has_windows_, true);
    sets(procedure::enable_change, has_windows_, true);
    sets(procedure::enable_font_res, names_font_file_, true);
    sets(procedure::disable_font_res, names_font_file_, false);
    sets(procedure::enable_undo, can_undo_, true);
    sets(procedure::disable_undo, can_undo_, false);
    sets(procedure::enable_paste, has_copy_, true);
    sets(procedure::enable_copy, group_copyable_, true);
    sets(procedure::disable_copy, group_copyable_, false);
    sets(procedure::enable_object_menu, has_object_, true);
    sets(procedure::disable_noobj, has_object_, false);

    // What these announce is in the data block, where `meets` reads it each time.
    for (const Procedure announcement : {procedure::enable_act, procedure::disable_first, procedure::refresh_emu}) {
        procedures.add(announcement, [] {});
    }
}

bool Situation::meets(Need need) const {
    // Without a current object the kinds in the block are ignored and read as `nothing`, so values
    // left from an earlier object cannot meet a need.
    const ObjectKind kind = has_object_ ? data_[pnt::current_kind] : ObjectKind::nothing;
    const ObjectKind window = has_object_ ? data_[pnt::current_window_kind] : ObjectKind::nothing;
    // A message box can be the current object but has no place on the surface, so `placed`,
    // `control`, `window` and `frame` all fail for it.
    const bool placed = has_object_ && kind != ObjectKind::message_box;
    const bool in_frame = placed && (window == ObjectKind::window || window == ObjectKind::dialog_box);
    const bool in_page = placed && window == ObjectKind::notebook_page;

    switch (need) {
    case Need::nothing: return true;
    case Need::windows: return has_windows_;
    case Need::font_file: return names_font_file_;
    case Need::undo: return can_undo_;
    case Need::copy: return has_copy_;
    case Need::object: return has_object_;
    // A single object other than a text can be copied; for a group the painter's last word on it
    // decides.
    case Need::copyable: return has_object_ && kind != ObjectKind::text && (!is_group(kind) || group_copyable_);
    case Need::single: return has_object_ && !is_group(kind);
    case Need::placed: return placed;
    case Need::control: return placed && !is_top_level(kind) && kind != ObjectKind::notebook_page;
    case Need::several: return is_group(kind);
    case Need::events: return has_events(kind);
    case Need::window: return in_frame || in_page;
    case Need::frame: return in_frame;
    case Need::menu_bar: return kind == ObjectKind::window && data_[pnt::window_has_menu_bar];
    // Also met by a control on a page: with a push button current whose window is a
    // `notebook_page`, another page can still be created.
    case Need::notebook: return kind == ObjectKind::notebook || in_page;
    case Need::notebook_place: return (in_frame || in_page) && data_[pnt::notebooks_available];
    case Need::ole_place: return in_frame && data_[pnt::ole_available];
    case Need::ole_container: return in_frame && data_[pnt::window_is_ole_container];
    case Need::ole_object: return kind == ObjectKind::ole_object;
    case Need::activex: return has_object_ && data_[pnt::current_is_user_control] && data_[pnt::is_activex];
    }
    return false;
}

}  // namespace qv::desktop
