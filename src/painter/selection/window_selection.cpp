/*
 * Makes a window or message box current in a fixed order: the form editor is asked first, then the
 * shared current object is rewritten, and last the change is announced to the screens, the status
 * line and the listeners. Showing a window by its record ends in the same selection path. A save
 * is wrapped separately: it keeps the current object but renews its record handles, and sends a
 * notice of its own instead of the usual announcement.
 */
#include "painter/selection/window_selection.h"

#include "interfaces/painter/data/selection.h"
#include "interfaces/painter/data/status_line.h"

namespace qv::painter {
namespace {

ObjectKind kind_of(TagLetter letter) {
    switch (letter) {
    case TagLetter::window: return ObjectKind::window;
    case TagLetter::dialog_box: return ObjectKind::dialog_box;
    case TagLetter::notebook_page: return ObjectKind::notebook_page;
    default: return ObjectKind::nothing;
    }
}

}  // namespace

std::optional<FemObjectTag> editor_tag(GuiClient& gui, GuiHandle window) {
    if (window == GuiHandle::none) return std::nullopt;
    // A window without a tag yields a default one, which is_form_editors then judges like any
    // other.
    const WindowTag bytes = gui.windows.tag(window).value_or({});
    const auto tag = load_padded<FemObjectTag>(bytes_of(bytes));
    return tag.is_form_editors() ? std::optional(tag) : std::nullopt;
}

void WindowSelection::clear() {
    current_ = {};
    clients_.editor.deselect_all();
    // Before the screens have started only the state is reset, and nothing is announced.
    if (clients_.screens.started()) announce();
}

// The current object is replaced only after the editor has accepted the selection. A window that
// is not the editor's, or a selection that fails, leaves it as it was.
void WindowSelection::select(GuiHandle window) {
    CurrentWindow chosen = describe(window);
    if (chosen.kind == ObjectKind::nothing) return;
    const auto selected = clients_.editor.select(chosen.kind, window, GuiHandle::none);
    if (!clients_.editor.check(selected)) return;

    // A notebook page is not read: it gets empty facts that count as read, and hence no menu bar.
    // Its notebook is the parent that the selection returned.
    const bool is_page = chosen.kind == ObjectKind::notebook_page;
    const auto read =
        is_page ? EditorResult<ObjectFacts>(ObjectFacts{}) : clients_.editor.read(chosen.kind, window, GuiHandle::none);
    const ObjectFacts facts = read.value_or({});
    chosen.has_menu_bar = facts.has_menu_bar;
    current_ = {.kind = chosen.kind,
                .handle = window,
                .record = chosen.record,
                .name = chosen.name,
                .text = facts.text,
                .notebook = is_page ? selected->parent : GuiHandle::none,
                .window = chosen};

    // A dialog box that cannot be read leaves the menus as they were.
    if (read || chosen.kind != ObjectKind::dialog_box) {
        clients_.screens[pnt::window_has_menu_bar] = chosen.has_menu_bar;
        clients_.screens.run(procedure::enable_act);
    }
    announce();
}

bool WindowSelection::show(StoreHandle record) {
    const auto shown = clients_.editor.show_window(record);
    if (clients_.editor.check(shown)) select(shown->handle);
    // Tells whether the window was shown, even if selecting it afterwards did not succeed.
    return static_cast<bool>(shown);
}

void WindowSelection::select_message_box(const std::string& name, StoreHandle record) {
    clients_.editor.deselect_all();
    // A message box is its own window, with the same kind and record in both places and no handle.
    // while_renumbering relies on this to give both the same new record.
    current_ = {.kind = ObjectKind::message_box,
                .record = record,
                .name = name,
                .window = {.kind = ObjectKind::message_box, .record = record, .name = name}};
    announce();
}

bool WindowSelection::while_renumbering(const std::function<bool()>& save) {
    // The windows are retagged after the save, when the new handles exist, and before the tags are
    // read below. This happens for a failed save too, as the handles have changed all the same.
    clients_.editor.deselect();
    const bool saved = save();
    clients_.editor.retag_all_windows();
    const StoreHandle object_record = clients_.editor.reselect();

    if (current_.kind == ObjectKind::message_box) {
        // There is no window whose tag could be read, so the new handle is found through the name.
        current_.window.record = clients_.database.names.find(current_.name).value_or({}).owner;
    } else if (const auto tag = editor_tag(clients_.gui, current_.window.handle)) {
        current_.window.record = tag->id;
    }
    // Equal kinds mean that the window itself is current. For a push button in a window they
    // differ, and the record that reselect returned is used.
    current_.record = current_.kind == current_.window.kind ? current_.window.record : object_record;
    notices_.send(Notice::windows_changed);
    return saved;
}

void WindowSelection::enter(GuiHandle window) {
    // Describing the same window again would lose has_menu_bar, which select fills in and describe
    // does not.
    if (window != current_.window.handle) current_.window = describe(window);
}

void WindowSelection::announce() {
    const bool several = current_.kind == ObjectKind::multiple_selection;
    clients_.screens[pnt::selection_state] = several ? pnt::SelectionState::several : pnt::SelectionState::single;
    // Comes after the selection state is set and before the notice, so that listeners find the
    // status line's fields up to date.
    status_line_.refresh();
    notices_.send(Notice::current_changed);
}

CurrentWindow WindowSelection::describe(GuiHandle window) {
    const auto tag = editor_tag(clients_.gui, window);
    if (!tag || kind_of(tag->letter) == ObjectKind::nothing) return {};
    return {.kind = kind_of(tag->letter),
            .handle = window,
            .record = tag->id,
            .name = clients_.editor.name_of_window(window)};
}

}  // namespace qv::painter
