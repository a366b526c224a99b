/*
 * Registers a widget under a handle for as long as the object lives, and supplies the default
 * text, font, colour, stacking and message handling that kinds of objects may override. A parent
 * is kept as a handle and looked up at each use, so one that is gone is found as null. The layers
 * for texts and marks are made on first use, and changes of stacking end in keep_layers_in_order.
 */
#include "desktop/gui/core/gui_object.h"

#include <QApplication>
#include <QScrollBar>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/core/widget_text.h"
#include "desktop/gui/drawing/layers.h"
#include "desktop/gui/windows/window_menus.h"

namespace qv::desktop {
namespace {

/// A window's colours leave the faces of the buttons and fields in it alone.
std::vector<QPalette::ColorRole> palette_roles(ColourRole role, bool is_window) {
    const bool foreground = role == ColourRole::foreground;
    if (is_window) return {foreground ? QPalette::WindowText : QPalette::Window};
    if (foreground) return {QPalette::WindowText, QPalette::ButtonText, QPalette::Text};
    return {QPalette::Window, QPalette::Button, QPalette::Base};
}

}  // namespace

GuiObject::GuiObject(Gui& gui, QWidget& widget, GuiObjectType type, GuiObject* parent, Ownership ownership)
    : QObject(&widget),
      gui_(gui),
      widget_(&widget),
      type_(type),
      ownership_(ownership),
      parent_(parent ? parent->handle() : GuiHandle::none),
      handle_(gui.objects.add(*this, widget)) {
    if (!parent) return;
    widget.setParent(&parent->client());
    // The new child may now cover the marks, so they have to go back on top.
    parent->keep_layers_in_order();
}

GuiObject::~GuiObject() {
    // When the widget's own destruction leads here, widget_ is good only as an address.
    gui_.objects.remove(handle_, widget_);
}

GuiHandle GuiObject::parent_handle() const {
    const GuiObject* const object = parent_object();
    return object ? object->handle() : GuiHandle::none;
}

GuiRect GuiObject::outline() const {
    GuiRect rect = bounds();
    // With y at 100 and a base line of 12, the top lies at 88.
    rect.y -= base_line();
    return rect;
}

QRect GuiObject::screen_rect() const {
    // The size comes from the outline, as a widget can be smaller than its object: a closed
    // drop-down box leaves out its list.
    return {widget().mapToGlobal(QPoint()), to_pixels(outline().size())};
}

QString GuiObject::text() const {
    return widget_text(widget());
}

void GuiObject::set_text(const QString& text) {
    set_widget_text(widget(), text);
}

void GuiObject::set_font(const TextFont& font) {
    // Kept even where the widget does not take it, so that font() returns it for drawing.
    font_ = font;
    // A window's font is only for the texts that are drawn on it next.
    if (type_ != GuiObjectType::window || shows_own_text(widget())) widget().setFont(font.qt());
}

QColor GuiObject::colour(ColourRole role) const {
    // The window roles are among those set for controls too, so the first of them answers for
    // both.
    return client().palette().color(palette_roles(role, true).front());
}

void GuiObject::set_colour(ColourRole role, const QColor& colour) {
    QPalette palette = client().palette();
    for (const QPalette::ColorRole part : palette_roles(role, type_ == GuiObjectType::window)) {
        palette.setColor(part, colour.isValid() ? colour : QApplication::palette().color(part));
    }
    client().setPalette(palette);
}

void GuiObject::activate() {
    // Clears only this flag, so that a maximized window comes back maximized.
    if (widget().isMinimized()) widget().setWindowState(widget().windowState() & ~Qt::WindowMinimized);
    widget().show();
    raise();
    if (GuiObject* const container = parent_object()) container->present(*this);
}

void GuiObject::set_marked(bool marked) {
    // The outline is drawn in the parent's layer, so a top-level window gets none.
    if (GuiObject* const container = parent_object()) container->marks().set_outlined(widget(), marked);
}

void GuiObject::raise() {
    widget().raise();
    if (GuiObject* const container = parent_object()) container->keep_layers_in_order();
}

void GuiObject::lower() {
    widget().lower();
    if (GuiObject* const container = parent_object()) container->keep_layers_in_order();
}

void GuiObject::destroy() {
    // Takes this object with it, so nothing of it may be used after the call.
    delete widget_;
}

QScrollBar* GuiObject::scroll_bar(Qt::Orientation orientation) const {
    // Bars deeper down, such as those inside a list, are not the object's own.
    for (QScrollBar* const bar : widget().findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->orientation() == orientation) return bar;
    }
    return nullptr;
}

WindowMenus& GuiObject::menus() {
    if (!menus_) menus_ = std::make_unique<WindowMenus>(*this);
    return *menus_;
}

TextLayer& GuiObject::texts() {
    if (!texts_) {
        texts_ = new TextLayer(client());
        // Works only once texts_ is set, since a null layer is passed over.
        keep_layers_in_order();
    }
    return *texts_;
}

MarkLayer& GuiObject::marks() {
    if (!marks_) marks_ = new MarkLayer(client());
    return *marks_;
}

bool GuiObject::notify(WindowMessage message, int first, int second) {
    // Without a procedure the answer is false, as for a message that was not dealt with.
    return procedure && procedure({handle_, message, first, second});
}

void GuiObject::placed(const GuiRect& before) {
    const GuiRect now = bounds();
    // A change of both place and size is reported once, as sized. Unchanged bounds count as moved.
    notify(now.size() == before.size() ? WindowMessage::moved : WindowMessage::sized);
}

void GuiObject::keep_layers_in_order() {
    // Texts lie beneath the child widgets and marks above them, whatever was raised or lowered
    // last.
    if (texts_) texts_->lower();
    if (marks_) marks_->raise();
}

const GuiObject* object_of(const QObject& widget) {
    if (!widget.isWidgetType()) return nullptr;
    // An object is a Qt child of its widget.
    for (const QObject* const part : widget.children()) {
        // Objects inside the widget hang on widgets of their own, so one found here belongs to
        // this widget.
        if (const auto* const object = dynamic_cast<const GuiObject*>(part)) return object;
    }
    return nullptr;
}

}  // namespace qv::desktop
