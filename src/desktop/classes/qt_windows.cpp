/*
 * Carries out window requests on whichever Qt widget an ObjectRef stands for. Each method first
 * looks the reference up in the shared object table; when no widget of the right type is found,
 * setters do nothing and queries return zero, false or none. GuiHandle values are turned into
 * references and back through the GUI's own objects.
 */
#include "desktop/classes/qt_windows.h"

#include "desktop/gui/adoption.h"
#include "desktop/gui/core/conversions.h"
#include "desktop/gui/core/gui_object.h"
#include "desktop/gui/services/message_box.h"
#include "desktop/gui/windows/window_frame.h"

namespace qv::desktop {

ObjectRef QtWindows::from_handle(GuiHandle window) {
    // An unknown handle ends as a null widget passed to reference_to.
    const GuiObject* const object = gui_.objects.find(window);
    return objects_.reference_to(object ? &object->widget() : nullptr);
}

GuiHandle QtWindows::handle_of(ObjectRef object) {
    auto* const widget = objects_.find<QWidget>(object);
    return widget ? adopt(gui_, *widget) : GuiHandle::none;
}

/// A window of the GUI interface is a root, though it lies in the main window's workspace.
ObjectRef QtWindows::root_of(ObjectRef object) {
    // The climb goes over QObject parents, since a parent need not be a widget; the cast at the
    // end gives null if the topmost one is not.
    auto* root = objects_.find<QObject>(object);
    while (root && root->parent() && !dynamic_cast<WindowFrame*>(root)) root = root->parent();
    return objects_.reference_to(qobject_cast<QWidget*>(root));
}

int QtWindows::width(ObjectRef window) {
    const auto* const widget = objects_.find<QWidget>(window);
    return widget ? to_units(widget->width()) : 0;
}

bool QtWindows::is_sizable(ObjectRef window) {
    const auto* const widget = objects_.find<QWidget>(window);
    // A fixed size shows as equal limits: 300 by 200 for both gives false, while a difference in
    // height alone is enough for true.
    return widget && !widget->isMaximized() && widget->minimumSize() != widget->maximumSize();
}

void QtWindows::set_visible(ObjectRef object, bool visible) {
    if (auto* const widget = objects_.find<QWidget>(object)) widget->setVisible(visible);
}

void QtWindows::set_enabled(ObjectRef object, bool enabled) {
    // Qt passes the disabled state on to child widgets, but enabling a parent leaves a child
    // disabled that was disabled explicitly.
    if (auto* const widget = objects_.find<QWidget>(object)) widget->setEnabled(enabled);
}

void QtWindows::set_focus(ObjectRef object) {
    if (auto* const widget = objects_.find<QWidget>(object)) widget->setFocus();
}

void QtWindows::place_on_top(ObjectRef window) {
    if (auto* const widget = objects_.find<QWidget>(window)) widget->raise();
}

void QtWindows::place_on_bottom(ObjectRef window) {
    if (auto* const widget = objects_.find<QWidget>(window)) widget->lower();
}

ObjectRef QtWindows::set_font(ObjectRef object, std::string_view face, int points, unsigned style) {
    constexpr unsigned bold = 1;
    constexpr unsigned italic = 2;
    constexpr int largest_size = 200;
    auto* const widget = objects_.find<QWidget>(object);
    if (!widget) return ObjectRef::none;

    // Starting from the widget's present font keeps the attributes not set here.
    QFont font = widget->font();
    font.setFamily(from_latin1(before_nul(face)));
    // Zero or a negative size keeps the present one, and 500 becomes 200.
    if (points > 0) font.setPointSize(std::min(points, largest_size));
    // Both flags are set outright: style 3 gives bold italic, and 0 clears both.
    font.setBold((style & bold) != 0);
    font.setItalic((style & italic) != 0);
    widget->setFont(font);
    return objects_.hold(font);
}

void QtWindows::show_warning(ObjectRef window, std::string_view title, std::string_view text) {
    // If the reference finds no widget, the box is still run, with GuiHandle::none as its owner.
    run_message_box(gui_, handle_of(window), {.icon = MessageIcon::warning}, title, text);
}

}  // namespace qv::desktop
