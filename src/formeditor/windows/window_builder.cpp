/*
 * Puts stored windows on the surface, with their icon, menus, colours, controls and texts, and
 * takes them off again. The stored object says whether it is there: its window number is that of
 * the real window or marks an absence, and each step here keeps it up to date. Windows are built
 * from the outermost owner inwards, since an owned one needs its owner's window first. Taking down
 * runs the other way, dependants before owner. The controls and texts work on one open window at a
 * time, so they are opened for each window that is furnished.
 */
#include "formeditor/windows/window_builder.h"

#include "interfaces/painter/tool_block.h"

namespace qv::formeditor {

WindowBuilder::Built WindowBuilder::build(const StoredObject& object, GuiHandle gui_parent, GuiHandle origin) {
    // The stored position is measured from the origin, which need not be the GUI parent that the
    // window is created in.
    const GuiPoint position = surface_.workspace.map(stored_position(object), origin, gui_parent);
    Lat2ObjectRecord record{.bounds = Lat2Bounds::of(GuiRect::at(position, shown_size(object))),
                            .style = gui_style(object),
                            .tag = as_window_tag({.letter = tag_letter_of(object), .id = object.handle})};
    if (object.block.flags.has(ObjectFlag::second_size)) {
        record.set_second_size({object.block.second_width, object.block.second_height});
    }
    const auto real = surface_.gui.windows.create(gui_parent, record, object.title);
    if (!real) return {.status = FemStatus::not_created};
    // The number is stored before anything is put into the window. If the store refuses it, the
    // window is destroyed, so that none stays without a record that knows it.
    if (const FemStatus status = surface_.windows.set_real_window(object.handle, number_of(*real)); failed(status)) {
        surface_.gui.windows.destroy(*real);
        return {.status = status};
    }
    surface_.marks.adopt_window(*real);
    // A failure in furnishing is answered along with the window, which stays.
    return {*real, furnish(object, *real)};
}

WindowBuilder::Built WindowBuilder::ensure(StoreHandle record) {
    const auto wanted = surface_.windows.read(record);
    if (!wanted) return {.status = wanted.error()};
    std::vector<StoreHandle> missing;
    // This climbs from the wanted window to the first owner that is already on the surface. If A
    // owns B, B owns C and none is there, the list is C, B, A, and taking it from the back builds
    // A first.
    for (std::optional each = *wanted; each && real_window(*each) == GuiHandle::none;) {
        missing.push_back(each->handle);
        each = surface_.windows.owner_of(*each);
    }

    Built built{real_window(*wanted)};
    for (; !missing.empty(); missing.pop_back()) {
        // A page has been built with its owner by now.
        const auto object = surface_.windows.read(missing.back());
        if (!object || is_a(*object, ObjectClass::message_box)) return {.status = FemStatus::not_created};
        Built step{real_window(*object)};
        if (step.window == GuiHandle::none) {
            step = build(*object, surface_.windows.gui_parent_of(*object), surface_.windows.origin_of(*object));
        }
        if (step.window == GuiHandle::none) return step;
        // Owners are shown as they are built. The wanted window is left unseen, and show makes it
        // visible.
        if (object->handle != record) surface_.gui.windows.show(step.window);
        built.window = step.window;
        keep_first(built.status, step.status);
    }
    return built;
}

WindowBuilder::Built WindowBuilder::show(StoreHandle record) {
    const Built built = ensure(record);
    // The window decides here, not the status, so a window with a damaged part is still shown.
    if (built.window != GuiHandle::none) surface_.gui.windows.show(built.window);
    return built;
}

WindowBuilder::Built WindowBuilder::rebuild(StoreHandle record) {
    // The list is taken before the windows go, because these copies still tell which dependants
    // were on the surface.
    const std::vector<StoredObject> dependants = surface_.windows.dependants_of(record);
    take_down(record);
    const Built built = show(record);
    for (const StoredObject& each : dependants) {
        // Pages are passed over here, since they are built with their owner.
        if (real_window(each) != GuiHandle::none && !is_a(each, ObjectClass::notebook_page)) show(each.handle);
    }
    return built;
}

void WindowBuilder::take_down(StoreHandle record, Absence dependants) {
    for (const StoredObject& each : surface_.windows.dependants_of(record)) {
        // A dependant whose number is 0 keeps it and is not marked as absent.
        if (each.block.window == 0U) continue;
        destroy(each);
        // The caller chooses how other dependants are marked, but pages are always hidden.
        const Absence absence = is_a(each, ObjectClass::notebook_page) ? Absence::hidden : dependants;
        surface_.windows.set_real_window(each.handle, number_of(absence));
    }
    if (const auto object = surface_.windows.read(record)) {
        destroy(*object);
        surface_.windows.set_real_window(record, number_of(Absence::hidden));
    }
}

FemStatus WindowBuilder::remove(StoreHandle record) {
    const auto object = surface_.windows.read(record);
    if (!object) return object.error();
    const std::vector<StoredObject> dependants = surface_.windows.dependants_of(record);
    // The record goes first. If that is refused, all windows are still in place.
    if (const FemStatus status = delete_record(record); failed(status)) return status;

    for (const StoredObject& each : dependants) {
        destroy(each);
        surface_.windows.set_real_window(each.handle, number_of(Absence::hidden));
    }
    destroy(*object);

    FemStatus status = FemStatus::ok;
    // Of the dependants, only notebook pages lose their records too. Each deleted page becomes a
    // holder in turn, so pages below pages are reached; other dependants lose just their windows.
    for (std::vector<StoreHandle> holders{record}; !holders.empty();) {
        const StoreHandle holder = holders.back();
        holders.pop_back();
        for (const StoredObject& each : dependants) {
            if (each.parent != holder || !is_a(each, ObjectClass::notebook_page)) continue;
            keep_first(status, delete_record(each.handle));
            holders.push_back(each.handle);
        }
    }
    return status;
}

WindowStyles WindowBuilder::gui_style(const StoredObject& object) const {
    if (is_a(object, ObjectClass::dialog_box)) {
        const auto dialog = Flags<DialogStyle>::from_bits(object.block.style);
        WindowStyles style = WindowStyle::dialog_border;
        style.set(WindowStyle::title_bar, dialog.has(DialogStyle::title_bar));
        style.set(WindowStyle::system_menu, dialog.has(DialogStyle::system_menu));
        style.set(WindowStyle::double_byte_status, dialog.has(DialogStyle::double_byte_status));
        return style;
    }
    WindowStyles style = styles_of(object);
    // The window is created unseen, and becomes visible through a separate call to show.
    style.clear(WindowStyle::visible);
    style.clear(WindowStyle::task_list);
    // All of a scrolling window is laid open for painting.
    if (style.has(WindowStyle::scrolling)) style.clear(WindowStyle::keeps_scroll_bars);
    // This comes after the scroll bars are dealt with, as that step still asks for the style.
    style.clear(WindowStyle::scrolling);
    if (!surface_.workspace.on_desktop()) {
        style.clear(WindowStyle::unclipped);
        if (surface_.marks.has_extensions()) style.clear(WindowStyle::menu_bar);
    }
    return style;
}

FemStatus WindowBuilder::show_icon(const StoredObject& window, GuiHandle real) {
    const auto data = surface_.windows.data(window.handle);
    // Only damaged data is reported; when it cannot be read for another reason, the window just
    // goes without an icon.
    if (!data) return data.error() == FemStatus::damaged ? FemStatus::damaged : FemStatus::ok;
    const auto items = WindowItems::parse(data->items);
    if (!items) return FemStatus::damaged;
    if (!items->icon_name.empty()) surface_.gui.windows.set_icon(real, items->icon_name);
    return FemStatus::ok;
}

void WindowBuilder::call_menu_service(ActbarFunction function, const StoredObject& window, GuiHandle real) {
    ActbarCallBlock request{.real_window = number_of(real), .window = window.handle, .function = function};
    PntToolBlock tool{.instance = surface_.instance};
    surface_.runtime.programs.call("PNT-TOOLS-LOAD-DLL");
    surface_.runtime.programs.call(action_bar_program, {bytes_of(request), bytes_of(tool)});
}

FemStatus WindowBuilder::furnish(const StoredObject& object, GuiHandle real) {
    // Every step runs even if an earlier one failed, and the first failure is the one answered.
    FemStatus status = is_a(object, ObjectClass::window) ? show_icon(object, real) : FemStatus::ok;
    if (object.block.flags.has(ObjectFlag::action_bar)) call_menu_service(ActbarFunction::build, object, real);
    keep_first(status, apply_colors(surface_, real, object.block.foreground, object.block.background));

    const FemStatus controls = surface_.controls.open(object.handle);
    keep_first(status, failed(controls) ? controls : controls_.build_all(real).status);
    // Closing first makes open read the stored list afresh, even if the same window was open.
    texts_.close();
    const FemStatus texts = texts_.open(object.handle);
    keep_first(status, failed(texts) ? texts : texts_.show_new());
    return status;
}

void WindowBuilder::destroy(const StoredObject& object) {
    const GuiHandle real = real_window(object);
    if (real == GuiHandle::none) return;
    Current& current = surface_.current;
    // The marks and the current window are let go while the real window still exists.
    if (current.window == real) {
        surface_.marks.clear();
        current.forget_window();
    }
    // The undo may belong to a window that is no longer current, so it is checked on its own.
    if (current.undo.window == real) current.undo = {};
    texts_.forget(real);
    surface_.gui.windows.destroy(real);
}

FemStatus WindowBuilder::delete_record(StoreHandle record) {
    if (const FemStatus status = surface_.controls.close(); failed(status)) return status;
    // The texts have to be opened while the record is still there, but their fonts are given back
    // only once it is really deleted.
    const bool has_texts = !failed(texts_.open(record));
    const FsiStatus status = surface_.store.delete_object(record);
    if (has_texts && !failed(status)) texts_.give_back_fonts();
    texts_.close();
    return passed_on(status);
}

}  // namespace qv::formeditor
