/*
 * Turns what the GUI interface reports into a `Target` and makes one object, or several, current.
 * The form editor selects first; only when it succeeds is the shared `current_` replaced. That
 * replacement has a fixed order in `select` and `take_several`: enter the window, fill `current_`,
 * then announce, so that listeners find the new object. Toggling, groups and areas all end in
 * `take_several`, unless the selection has become empty.
 */
#include "painter/selection/control_selection.h"

namespace qv::painter {
namespace {

// The first row that fits wins. The type `button` has three rows, which `identify` tells apart by
// trying to read each kind in turn.
constexpr std::pair<GuiObjectType, ObjectKind> kinds_by_type[] = {
    {GuiObjectType::button, ObjectKind::push_button},
    {GuiObjectType::button, ObjectKind::radio_button},
    {GuiObjectType::button, ObjectKind::check_box},
    {GuiObjectType::scroll_bar, ObjectKind::vertical_scroll_bar},
    {GuiObjectType::list_box, ObjectKind::list_box},
    {GuiObjectType::entry_field, ObjectKind::entry_field},
    {GuiObjectType::label, ObjectKind::text},
    {GuiObjectType::selection_box, ObjectKind::selection_box},
    {GuiObjectType::multi_line_field, ObjectKind::multi_line_field},
    {GuiObjectType::bitmap, ObjectKind::bitmap},
    {GuiObjectType::notebook, ObjectKind::notebook},
    {GuiObjectType::ole_object, ObjectKind::ole_object},
};

/// These are read after they have been selected; for the others, reading proves the kind first.
bool is_selected_unread(ObjectKind kind) {
    return kind == ObjectKind::text || kind == ObjectKind::bitmap || kind == ObjectKind::ole_object;
}

}  // namespace

Target ControlSelection::identify(GuiObjectType type, GuiHandle handle, GuiHandle window) {
    // The current object's kind is known, so it need not be read again. Groups are left out
    // because their handle does not stand for one control, and texts because `select` keeps the
    // editor's handle for them instead of the target's.
    if (handle == current_.handle && !is_group(current_.kind) && current_.kind != ObjectKind::text) {
        return {current_.kind, handle, window};
    }
    for (const auto& [candidate, kind] : kinds_by_type) {
        // For a radio button, reading it as a push button fails, reading it as a radio button
        // succeeds, and the check box is not tried. A button that reads as none of them ends as
        // `unknown`.
        if (candidate != type || (type == GuiObjectType::button && !editor_.read(kind, handle, window))) continue;
        // A text found by its own window carries that window twice, so that `is_selected` and
        // `toggle` address it by window.
        return {kind, handle, window, kind == ObjectKind::text ? handle : GuiHandle::none};
    }
    return {};
}

bool ControlSelection::is_current(const Target& target) const {
    return target.handle == current_.handle && target.window == current_.window.handle && !is_group(current_.kind) &&
           (target.kind == ObjectKind::text) == (current_.kind == ObjectKind::text);
}

bool ControlSelection::is_selected(const Target& target) {
    // With a single object current there is no group to belong to; `is_current` answers for that
    // case.
    if (!is_group(current_.kind) || target.window != current_.window.handle) return false;
    const GuiHandle object = target.text_window == GuiHandle::none ? target.handle : target.text_window;
    return editor_.selection_contains(object, target.window);
}

bool ControlSelection::is_grouped(const Target& target) {
    return editor_.is_grouped(target.handle, target.window);
}

bool ControlSelection::select(const Target& target) {
    if (target.kind == ObjectKind::unknown) return false;
    const auto read = [&] { return editor_.read(target.kind, target.handle, target.window); };

    // For the kinds read later, the facts start with the kind alone.
    auto facts = is_selected_unread(target.kind) ? ObjectFacts{target.kind} : read();
    if (!editor_.check(facts)) return false;
    // Uses the kind in the facts, which for the other controls is what the read returned, not the
    // one in `target`.
    const auto selected = editor_.select(facts->kind, target.handle, target.window);
    if (!editor_.check(selected)) return false;
    // If this late read fails, the selection stands and the facts hold only the kind.
    if (is_selected_unread(target.kind)) facts = read().value_or(*facts);

    // The failures that end the selection have all returned by now; entering the window earlier
    // would disturb the current object for nothing.
    windows_.enter(target.window);
    const bool is_text = target.kind == ObjectKind::text;
    // Fields not named here fall back to their defaults, so nothing of the former object remains.
    // Only the window is carried over, which is why `enter` has to come first.
    current_ = {.kind = facts->kind,
                .handle = is_text ? selected->handle : target.handle,
                .record = is_text ? 0 : selected->record,
                .name = is_text ? "" : selected->name,
                .text = facts->text,
                .font_index = selected->font_index,
                .control_class = facts->control_class,
                .notebook = target.kind == ObjectKind::notebook ? target.handle : GuiHandle::none,
                .heaps = selected->heaps,
                .window = current_.window};
    windows_.announce();
    return true;
}

bool ControlSelection::select_by_record(StoreHandle record, GuiHandle window) {
    const auto found = editor_.select_by_record(record, window);
    // A record that is not found gives false and leaves the current object alone.
    return found && select({kind_of(found->type), found->handle, window});
}

void ControlSelection::toggle(const Target& target, bool add_only) {
    if (target.kind == ObjectKind::unknown) return;
    const bool by_window = target.text_window != GuiHandle::none;
    const auto selection =
        editor_.toggle(target.kind, by_window ? target.text_window : target.handle, target.window, add_only, by_window);
    if (!editor_.check(selection)) return;

    // Here `answer` tells that the toggle took out the last object, so the selection is cleared
    // instead of becoming an empty group.
    const bool now_empty = selection->answer;
    now_empty ? windows_.clear() : take_several(ObjectKind::multiple_selection, *selection, target.window);
}

bool ControlSelection::select_group_of(const Target& target) {
    const auto group = editor_.select(ObjectKind::control_group, target.handle, target.window);
    if (editor_.check(group)) take_several(ObjectKind::control_group, *group, target.window);
    return static_cast<bool>(group);
}

void ControlSelection::select_area(GuiHandle window, RectangleMode mode, GuiPoint start, DragCorner corner) {
    if (window == GuiHandle::none) return;
    // Tested directly, not through `check` as in the other methods; without a selection the
    // current object stays.
    const auto selection = editor_.select_area(window, mode, start, corner);
    if (selection) take_several(ObjectKind::multiple_selection, *selection, window);
}

void ControlSelection::take_several(ObjectKind kind, const EditorObject& selection, GuiHandle window) {
    windows_.enter(window);
    current_ = {.kind = kind,
                .handle = selection.handle,
                .record = selection.record,
                .font_index = selection.font_index,
                .heaps = selection.heaps,
                .window = current_.window};
    // Set at each new selection, in either direction, since the state left by the one before may
    // be wrong for this one.
    const bool texts_alone = count_members(heaps_, selection.heaps).texts_alone();
    screens_.run(texts_alone ? procedure::disable_copy : procedure::enable_copy);
    windows_.announce();
}

}  // namespace qv::painter
